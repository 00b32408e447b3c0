/*
 * Asks the filter on each call, so a mesh swapped there shows up without notice.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace sv {

MeshPtr MeshRenderer::drawnMesh() const {
  MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh() : nullptr;
}

}  // namespace sv
