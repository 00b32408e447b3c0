#pragma once
#include <vector>

#include "platform/render/Renderer.h"

namespace sv {

// A mesh with blend-shape weights (0..100 reach each shape's offsets; other values extrapolate).
// There are no bones: the weights morph the mesh's vertices, which is how the inflating and
// deflating shapes of the games are shown.
class SkinnedMeshRenderer : public Renderer {
 public:
  static constexpr std::string_view kClassName = "SkinnedMeshRenderer";
  const MeshPtr& sharedMesh() const { return mesh_; }
  void SetSharedMesh(MeshPtr mesh);

  // An index outside the mesh's shapes is logged and ignored (reads give 0).
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;

  MeshPtr drawnMesh() const override;

 private:
  bool Valid(int index, const char* use) const;

  MeshPtr mesh_;
  std::vector<float> weights_;
  // The morphed copy, remade when a weight changes.
  mutable MeshPtr morphed_;
  mutable bool dirty_ = false;
};

}  // namespace sv
