#include "platform/physics/BoxShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"

namespace sv {
namespace {
// A flat box (a floor of no thickness) still needs some depth for contacts.
constexpr float kMinHalfExtent = 1e-4f;
// Bullet rounds box corners by its margin, 0.04 unless the box is too small for that.
constexpr float kMaxMargin = 0.04f;

Vector3 Thick(const Vector3& halfExtents) {
  Vector3 half;
  for (int i = 0; i < 3; ++i) half[i] = std::max(std::abs(halfExtents[i]), kMinHalfExtent);
  return half;
}

float Rounding(const Vector3& half) {
  return std::min(kMaxMargin, 0.1f * std::min({half.x, half.y, half.z}));
}

}  // namespace

std::unique_ptr<btBoxShape> MakeBoxShape(const Vector3& halfExtents) {
  const Vector3 half = Thick(halfExtents);
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  box->setMargin(Rounding(half));
  return box;
}

// Bullet keeps a box's outer extents through a new margin and scales them with its local
// scaling, so the box made at scaling one is scaled to the new extents and rounded anew.
void ResizeBoxShape(btBoxShape& box, const Vector3& halfExtents) {
  const Vector3 half = Thick(halfExtents);
  const btVector3 made = box.getHalfExtentsWithMargin() / box.getLocalScaling();
  box.setLocalScaling(ToBt(half) / made);
  box.setMargin(Rounding(half));
}

}  // namespace sv
