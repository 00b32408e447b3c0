#pragma once
#include "platform/render/Renderer.h"

namespace sv {

// Draws the mesh of its object's MeshFilter.
class MeshRenderer : public Renderer {
 public:
  static constexpr std::string_view kClassName = "MeshRenderer";
  MeshPtr drawnMesh() const override;
};

}  // namespace sv
