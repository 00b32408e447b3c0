#pragma once
#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace sv {

// Holds the mesh its object's MeshRenderer draws.
class MeshFilter : public Component {
 public:
  static constexpr std::string_view kClassName = "MeshFilter";
  MeshFilter() = default;
  explicit MeshFilter(MeshPtr mesh) : mesh_(std::move(mesh)) {}

  // The mesh as shared with other objects.
  const MeshPtr& sharedMesh() const { return mesh_; }
  void SetSharedMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
  }
  // This object's own mesh, copied from the shared one on first use so edits stay here
  // (an empty mesh when there was none).
  MeshPtr mesh();
  void SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    owned_ = true;
  }

 private:
  MeshPtr mesh_;
  bool owned_ = false;
};

}  // namespace sv
