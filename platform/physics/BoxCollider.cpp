/*
 * Turns a box's size and the given scale into the half extents of a Bullet box, made once and then
 * resized in place.
 */
#include "platform/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/BoxShape.h"

namespace sv {

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale) const {
  return MakeBoxShape(Vector3::Scale(size_, scale) * 0.5f);
}

bool BoxCollider::ResizeShape(btCollisionShape& shape, const Vector3& scale) const {
  // The cast relies on MakeShape making only boxes.
  ResizeBoxShape(static_cast<btBoxShape&>(shape), Vector3::Scale(size_, scale) * 0.5f);
  return true;
}

}  // namespace sv
