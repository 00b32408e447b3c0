/*
 * Clones the shared mesh on the first call; later calls return that copy.
 */
#include "platform/render/MeshFilter.h"

namespace sv {

MeshPtr MeshFilter::mesh() {
  if (!owned_) {
    mesh_ = mesh_ ? mesh_->Clone() : std::make_shared<Mesh>();
    owned_ = true;
  }
  return mesh_;
}

}  // namespace sv
