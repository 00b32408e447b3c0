/*
 * Turns a radius, a height and an axis into a Bullet capsule sized for the transform's scale. Each
 * accepted setting is stored first and then announced through ShapeChanged.
 */
#include "platform/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Debug.h"

namespace sv {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  if (direction < 0 || direction > 2) {
    Debug::LogError("CapsuleCollider: direction must be 0, 1 or 2, not " + std::to_string(direction));
    return;
  }
  direction_ = direction;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vector3& scale) const {
  const float along = std::abs(scale[direction_]);
  // The capsule stays round, so the larger of the two cross scales sets its radius. With radius
  // 0.5, height 2 along y and scale (3, 1, 1), the radius is 1.5 and the straight part max(0, 2 -
  // 3) = 0, which leaves a sphere.
  const float across = std::max(std::abs(scale[(direction_ + 1) % 3]),
                                std::abs(scale[(direction_ + 2) % 3]));
  const float radius = std::abs(radius_) * across;
  // Bullet measures the straight part between the two cap centres.
  const float straight = std::max(0.0f, std::abs(height_) * along - 2.0f * radius);
  switch (direction_) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, straight);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, straight);
    default: return std::make_unique<btCapsuleShape>(radius, straight);
  }
}

}  // namespace sv
