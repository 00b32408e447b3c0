#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace sv {

// A triangle mesh in the transform's local space (three vertex indices per triangle). Convex,
// it is the hull of the vertices and may be part of a moving body; concave, it is the exact
// surface and stays a separate object that only follows its transform.
class MeshCollider : public Collider {
 public:
  static constexpr std::string_view kClassName = "MeshCollider";
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  bool convex() const { return convex_; }
  void SetConvex(bool convex);

 protected:
  bool joinsBody() const override { return convex_; }
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

 private:
  std::unique_ptr<btCollisionShape> MakeHull(const Vector3& scale) const;
  std::unique_ptr<btCollisionShape> MakeSurface(const Vector3& scale) const;
  bool ValidTriangles() const;

  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  bool convex_ = false;
};

}  // namespace sv
