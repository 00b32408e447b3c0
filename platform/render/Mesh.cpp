#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/log/Debug.h"

namespace sv {
namespace {
uint64_t nextMeshId = 1;

template <class T>
bool Fits(const std::vector<T>& values, size_t count, const char* what) {
  // An empty array passes, which is how a caller removes normals or UVs.
  if (values.empty() || values.size() == count) return true;
  Debug::LogError(std::string("Mesh: ") + std::to_string(values.size()) + " " + what + " for " +
                  std::to_string(count) + " vertices; ignored");
  return false;
}
}  // namespace

Mesh::Mesh() : id_(nextMeshId++) {}

std::shared_ptr<Mesh> Mesh::Clone() const {
  auto copy = std::make_shared<Mesh>(*this);
  // The copy constructor carried over the original's id, which would make the two look like one
  // mesh to anything keyed by id. With a new id the version can start again at 1.
  copy->id_ = nextMeshId++;
  copy->version_ = 1;
  copy->details_.clear();
  return copy;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  const int count = vertexCount();
  for (auto& triangles : subMeshes_) {
    // Only the upper limit needs testing, as SetTriangles() lets no negative index in. Going from
    // 4 vertices to 3, a sub-mesh that uses index 3 is emptied whole and the others stay.
    bool fits = std::all_of(triangles.begin(), triangles.end(), [&](int i) { return i < count; });
    if (!fits) triangles.clear();
  }
  // Arrays of the right length are kept as they are, so after moving vertices the normals stay old
  // until they are set or recalculated.
  if (normals_.size() != vertices_.size()) normals_.clear();
  if (uv_.size() != vertices_.size()) uv_.clear();
  if (colors_.size() != vertices_.size()) colors_.clear();
  RecalculateBounds();
  Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  if (!Fits(normals, vertices_.size(), "normals")) return;
  normals_ = std::move(normals);
  Changed();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  if (!Fits(uv, vertices_.size(), "UVs")) return;
  uv_ = std::move(uv);
  Changed();
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Debug::LogError("Mesh.SetTriangles: no sub-mesh " + std::to_string(subMesh));
    return;
  }
  const int count = vertexCount();
  bool valid = triangles.size() % 3 == 0 &&
               std::all_of(triangles.begin(), triangles.end(),
                           [&](int i) { return i >= 0 && i < count; });
  if (!valid) {
    Debug::LogError("Mesh.SetTriangles: " + std::to_string(triangles.size()) +
                    " indices do not make triangles of " + std::to_string(count) +
                    " vertices; ignored");
    return;
  }
  subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
  Changed();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  // The result is a reference, so a bad index needs an empty list that outlives the call.
  static const std::vector<int> none;
  if (subMesh < 0 || subMesh >= subMeshCount()) return none;
  return subMeshes_[static_cast<size_t>(subMesh)];
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  // Indices need no shifting, because the sub-meshes share one vertex array.
  for (const auto& part : subMeshes_) all.insert(all.end(), part.begin(), part.end());
  return all;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size(), Vector3::zero());
  for (const auto& part : subMeshes_) {
    for (size_t i = 0; i + 2 < part.size(); i += 3) {
      const Vector3& a = vertices_[part[i]];
      // The unnormalised cross product weighs each face by its area.
      Vector3 face = Vector3::Cross(vertices_[part[i + 1]] - a, vertices_[part[i + 2]] - a);
      for (int k = 0; k < 3; ++k) normals[part[i + k]] += face;
    }
  }
  // A vertex in no triangle, or only in flat ones, has a zero sum with no direction and gets up
  // instead.
  for (Vector3& n : normals) n = n.sqrMagnitude() > 0 ? n.normalized() : Vector3::up();
  normals_ = std::move(normals);
  Changed();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from the first vertex keeps the origin out of the box when the mesh lies away from
  // it.
  Bounds b(vertices_[0], Vector3::zero());
  for (const Vector3& v : vertices_) b.Encapsulate(v);
  bounds_ = b;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  // The sub-meshes are emptied but not removed, so their indices remain valid for SetTriangles().
  for (auto& part : subMeshes_) part.clear();
  blendShapes_.clear();
  bounds_ = Bounds();
  Changed();
}

void Mesh::AddBlendShape(std::string shapeName, std::vector<Vector3> deltas) {
  if (deltas.size() != vertices_.size()) {
    Debug::LogError("Mesh.AddBlendShape: " + std::to_string(deltas.size()) + " offsets for " +
                    std::to_string(vertices_.size()) + " vertices; ignored");
    return;
  }
  blendShapes_.push_back({std::move(shapeName), std::move(deltas)});
}

void Mesh::AddScaleBlendShape(std::string shapeName, const Vector3& scale) {
  std::vector<Vector3> deltas;
  deltas.reserve(vertices_.size());
  // Stores the way from each vertex to its scaled place: (1,2,0) scaled by (2,1,1) gives the
  // offset (1,0,0). The offsets come from the current vertices, so these must be set beforehand.
  for (const Vector3& v : vertices_) deltas.push_back(Vector3::Scale(v, scale) - v);
  AddBlendShape(std::move(shapeName), std::move(deltas));
}

}  // namespace sv
