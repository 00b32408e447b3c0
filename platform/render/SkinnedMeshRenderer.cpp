/*
 * Morphs a mesh's vertices by its weighted blend shapes, on demand. The setters record the mesh
 * and weights and mark the result dirty; drawnMesh() does the work when asked and hands back the
 * same copy until something changes.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <string>

#include "platform/log/Debug.h"

namespace sv {

void SkinnedMeshRenderer::SetSharedMesh(MeshPtr mesh) {
  mesh_ = std::move(mesh);
  // One weight for each shape, all back at 0, so nothing carries over from the previous mesh.
  weights_.assign(mesh_ ? static_cast<size_t>(mesh_->blendShapeCount()) : 0, 0.0f);
  morphed_.reset();
  dirty_ = true;
}

bool SkinnedMeshRenderer::Valid(int index, const char* use) const {
  if (index >= 0 && index < static_cast<int>(weights_.size())) return true;
  Debug::LogError(std::string("SkinnedMeshRenderer.") + use + ": no blend shape " +
                  std::to_string(index) + " on " + name());
  return false;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!Valid(index, "SetBlendShapeWeight")) return;
  if (weights_[static_cast<size_t>(index)] == weight) return;
  weights_[static_cast<size_t>(index)] = weight;
  dirty_ = true;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (!Valid(index, "GetBlendShapeWeight")) return 0.0f;
  return weights_[static_cast<size_t>(index)];
}

MeshPtr SkinnedMeshRenderer::drawnMesh() const {
  if (!mesh_ || weights_.empty()) return mesh_;
  if (dirty_ || !morphed_) {
    // Starts from the unmorphed vertices each time; adding to the last result would pile the
    // offsets up.
    std::vector<Vector3> vertices = mesh_->vertices();
    for (size_t s = 0; s < weights_.size(); ++s) {
      const auto& deltas = mesh_->blendShape(static_cast<int>(s)).deltas;
      // A weight of 50 adds half of each delta. The loop below needs a delta for every vertex.
      const float w = weights_[s] / 100.0f;
      for (size_t v = 0; v < vertices.size(); ++v) vertices[v] += deltas[v] * w;
    }
    if (!morphed_) morphed_ = mesh_->Clone();
    // The shape's own normals stay: recomputing them would show the seams of the UV layout.
    morphed_->SetVertices(std::move(vertices));
    dirty_ = false;
  }
  return morphed_;
}

}  // namespace sv
