/*
 * Keeps a collider's registration in step with its component: enabling adds it to the physics
 * world, disabling removes it, and a changed setting has it placed again. Without a link there is
 * nothing to place, and the setting waits in its field.
 */
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/PhysicsWorld.h"

namespace sv {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  // The flag is read when the Bullet object is made, so changing it alone would not reach an
  // existing object.
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return link_ ? link_->body : nullptr; }

Bounds Collider::bounds() const {
  return link_ ? link_->WorldBounds() : Bounds(transform()->position(), Vector3::zero());
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

void Collider::ShapeChanged() {
  if (link_) PhysicsWorld::Get().Place(*this);
}

}  // namespace sv
