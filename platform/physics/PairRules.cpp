/*
 * Decides which pairs may touch, at two levels. ObjectsMeet filters whole Bullet objects, tracing
 * each back to its owning body, collider or cloth; KindOf judges two colliders and says what their
 * touch raises. Both treat an equal attached body as no pair, and both ask the layer matrix.
 */
#include "platform/physics/PairRules.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Cloth.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/Rigidbody.h"

namespace sv {
namespace {

// A separate collider answers with its attached body, so a trigger riding on a body does not pair
// with that body.
Rigidbody* BodyOf(const btCollisionObject& object) {
  if (auto* body = OwnerAs<Rigidbody>(object, BulletKind::Body)) return body;
  auto* collider = OwnerAs<Collider>(object, BulletKind::Collider);
  return collider ? collider->attachedRigidbody() : nullptr;
}

int LayerOf(const btCollisionObject& object) {
  if (auto* body = OwnerAs<Rigidbody>(object, BulletKind::Body)) return body->gameObject()->layer();
  auto* collider = OwnerAs<Collider>(object, BulletKind::Collider);
  return collider ? collider->gameObject()->layer() : 0;
}

// Cloth collides through a signed distance of the other's shape, which only a single convex
// shape has: a compound body's own shape points at no collider and never meets cloth.
bool ClothMeets(const Cloth& cloth, const btCollisionObject& other) {
  const Collider* collider = ColliderOfShape(other.getCollisionShape());
  return collider && cloth.Catches(*collider);
}

bool IsDynamic(const Collider& c) {
  const Rigidbody* body = c.attachedRigidbody();
  return body && !body->isKinematic();
}

}  // namespace

bool ObjectsMeet(const btCollisionObject& a, const btCollisionObject& b, const LayerMatrix& layers) {
  // Cloth is settled first: BodyOf finds no body for it, so the test below would match it with any
  // static collider and refuse the pair.
  if (auto* cloth = OwnerAs<Cloth>(a, BulletKind::Cloth)) return ClothMeets(*cloth, b);
  if (auto* cloth = OwnerAs<Cloth>(b, BulletKind::Cloth)) return ClothMeets(*cloth, a);
  const Rigidbody* bodyA = BodyOf(a);
  const Rigidbody* bodyB = BodyOf(b);
  // Equal also covers two static colliders, where both are null.
  if (bodyA == bodyB) return false;
  return layers.Collide(LayerOf(a), LayerOf(b));
}

ContactKind KindOf(const Collider& a, const Collider& b, const LayerMatrix& layers) {
  const Rigidbody* bodyA = a.attachedRigidbody();
  const Rigidbody* bodyB = b.attachedRigidbody();
  if (bodyA == bodyB) return ContactKind::None;
  if (!layers.Collide(a.gameObject()->layer(), b.gameObject()->layer())) return ContactKind::None;
  if (a.isTrigger() || b.isTrigger()) return ContactKind::Trigger;
  // Kinematic against static gives None here.
  return IsDynamic(a) || IsDynamic(b) ? ContactKind::Collision : ContactKind::None;
}

}  // namespace sv
