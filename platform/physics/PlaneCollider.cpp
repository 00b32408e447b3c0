/*
 * Gives Bullet an upward-facing plane through the local origin; the scale has no effect.
 */
#include "platform/physics/PlaneCollider.h"

#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

namespace sv {

std::unique_ptr<btCollisionShape> PlaneCollider::MakeShape(const Vector3&) const {
  return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
}

}  // namespace sv
