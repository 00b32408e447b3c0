#pragma once
#include "platform/render/Renderer.h"

namespace sv {

// Draws the mesh of its object's MeshFilter.
class MeshRenderer : public Renderer {
 public:
  MeshPtr drawnMesh() const override;
};

}  // namespace sv
