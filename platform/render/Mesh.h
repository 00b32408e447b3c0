#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color32.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace sv {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Triangles over shared vertices, with per-vertex normals, UVs and optional colours, split into
// sub-meshes (one per material slot). Front faces wind clockwise seen from the front. Meshes
// are assets held by std::shared_ptr; the drawing backend uploads one again when version()
// moves on.
class Mesh {
 public:
  // A morph target: per-vertex offsets reached at weight 100.
  struct BlendShape {
    std::string name;
    std::vector<Vector3> deltas;
  };

  Mesh();
  // A copy with an id of its own.
  std::shared_ptr<Mesh> Clone() const;

  std::string name;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Color32>& colors() const { return colors_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // Setting vertices drops triangles that no longer fit; other arrays must match the vertex
  // count (or be empty), else they are logged and ignored.
  void SetVertices(std::vector<Vector3> vertices);
  void SetNormals(std::vector<Vector3> normals);
  void SetUV(std::vector<Vector2> uv);

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // Index triples; an index outside the vertices is logged and the triangles are ignored.
  void SetTriangles(std::vector<int> triangles, int subMesh = 0);
  const std::vector<int>& GetTriangles(int subMesh = 0) const;
  // Every sub-mesh's triangles, in order.
  std::vector<int> triangles() const;

  // Smooth normals: each vertex takes the area-weighted mean of its triangles' face normals.
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  void Clear();

  int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  void AddBlendShape(std::string shapeName, std::vector<Vector3> deltas);
  // A shape that scales the mesh about its origin by `scale` at weight 100.
  void AddScaleBlendShape(std::string shapeName, const Vector3& scale);
  const BlendShape& blendShape(int index) const { return blendShapes_.at(index); }

  // Simpler stand-ins drawn while the mesh's round outline is no more than maxPixels across on
  // screen, the smallest first (the round primitives carry them). `roundSize` is how wide the
  // outline is along each of the mesh's axes, 0 along a straight one (a cylinder's height): how
  // finely a curve must be cut depends on the curve's own width, not on the box around the
  // shape, so a disc is measured by its width and a rod by its thickness. A copy or an edit
  // drops them.
  struct Detail {
    float maxPixels;
    std::shared_ptr<Mesh> mesh;
  };
  const std::vector<Detail>& details() const { return details_; }
  const Vector3& roundSize() const { return roundSize_; }
  void SetDetails(std::vector<Detail> details, const Vector3& roundSize) {
    details_ = std::move(details);
    roundSize_ = roundSize;
  }

  uint64_t version() const { return version_; }
  uint64_t id() const { return id_; }

  // Shared meshes of the primitive shapes (Clone() one before editing it): a unit cube, a sphere and a cylinder and capsule of
  // diameter 1 and height 2 along y, a 10x10 plane facing up and a unit quad facing -z.
  static std::shared_ptr<Mesh> Primitive(PrimitiveType type);

 private:
  void Changed() {
    ++version_;
    details_.clear();
  }

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color32> colors_;
  std::vector<std::vector<int>> subMeshes_{1};
  std::vector<BlendShape> blendShapes_;
  std::vector<Detail> details_;
  Vector3 roundSize_;
  Bounds bounds_;
  uint64_t version_ = 1;
  uint64_t id_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace sv
