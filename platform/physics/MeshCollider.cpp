/*
 * Turns a collider's vertices and triangle indices into a Bullet shape. The setters store new data
 * and announce it through ShapeChanged; MakeShape then builds either a convex hull or an exact
 * surface for the scale it is given. The scale is baked into the points, so another scale means
 * other points. Unusable data gives an empty shape and a warning.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/physics/BulletMath.h"

namespace sv {
namespace {

// Hulls grow by their margin; keep it small so a hull stays close to its mesh.
constexpr float kHullMargin = 0.004f;

// A mesh surface that owns the triangles it was built from (Bullet only points at them).
struct OwnedTriangles {
  std::unique_ptr<btTriangleMesh> triangles;
};
// The base order matters: the triangles are owned before Bullet's constructor reads them, and they
// outlive its destructor.
struct SurfaceShape : OwnedTriangles, btBvhTriangleMeshShape {
  explicit SurfaceShape(std::unique_ptr<btTriangleMesh> mesh)
      : OwnedTriangles{std::move(mesh)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  if (convex_ == convex) return;
  convex_ = convex;
  ShapeChanged();
}

// Whole triangles only, with each index inside the vertices: with 4 vertices, 0 1 3 passes and 0 1
// 4 does not.
bool MeshCollider::ValidTriangles() const {
  if (triangles_.empty() || triangles_.size() % 3 != 0) return false;
  const int count = static_cast<int>(vertices_.size());
  return std::all_of(triangles_.begin(), triangles_.end(),
                     [count](int i) { return i >= 0 && i < count; });
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vector3& scale) const {
  // A hull needs only vertices, so bad triangle indices matter just to the concave surface.
  if (convex_ ? vertices_.empty() : !ValidTriangles()) {
    Debug::LogWarning("MeshCollider on " + gameObject()->name() +
                      ": no usable mesh, it collides with nothing");
    return std::make_unique<btEmptyShape>();
  }
  return convex_ ? MakeHull(scale) : MakeSurface(scale);
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeHull(const Vector3& scale) const {
  auto hull = std::make_unique<btConvexHullShape>();
  // False puts off the bounding box, which is computed once after the last point.
  for (const Vector3& v : vertices_) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
  hull->recalcLocalAabb();
  hull->optimizeConvexHull();
  hull->setMargin(kHullMargin);
  return hull;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeSurface(const Vector3& scale) const {
  auto mesh = std::make_unique<btTriangleMesh>();
  auto at = [&](int i) { return ToBt(Vector3::Scale(vertices_[triangles_[i]], scale)); };
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    mesh->addTriangle(at(static_cast<int>(i)), at(static_cast<int>(i + 1)),
                      at(static_cast<int>(i + 2)));
  }
  return std::make_unique<SurfaceShape>(std::move(mesh));
}

}  // namespace sv
