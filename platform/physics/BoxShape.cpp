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
}  // namespace

std::unique_ptr<btBoxShape> MakeBoxShape(const Vector3& halfExtents) {
  Vector3 half;
  for (int i = 0; i < 3; ++i) half[i] = std::max(std::abs(halfExtents[i]), kMinHalfExtent);
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  box->setMargin(std::min(kMaxMargin, 0.1f * std::min({half.x, half.y, half.z})));
  return box;
}

}  // namespace sv
