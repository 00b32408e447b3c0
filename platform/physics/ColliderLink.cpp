/*
 * Keeps one collider's Bullet shape and, if it stands alone, its Bullet object in line with the
 * transform. BuildShape must run before MakeObject, which points the object at the shape. It also
 * records the scale and parent that Rescaled and NeedsPlacing later compare. A separate object
 * then follows through SyncPose, while a part of a body is checked against its stored chain of
 * local poses.
 */
#include "platform/physics/ColliderLink.h"

#include <btBulletCollisionCommon.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace sv {

ColliderLink::ColliderLink(Collider& owner, int registration)
    : owner(owner), registration(registration) {}

// The object is declared after the shape and so is destroyed first, while the shape it points to
// still exists.
ColliderLink::~ColliderLink() = default;

bool ColliderLink::NeedsPlacing() const {
  if (owner.transform()->parent() != parent) return true;
  // Only a part of a body's shape depends on the chain; a separate object gets its new pose from
  // SyncPose.
  return !object && body && !ChainUnchanged();
}

bool ColliderLink::ChainUnchanged() const {
  const Transform* stop = body ? body->transform() : nullptr;
  size_t i = 0;
  for (const Transform* t = owner.transform(); t && t != stop; t = t->parent(), ++i) {
    // Catches a chain that grew or a pose that differs; the count after the loop catches one that
    // shrank. With 2 poses stored and 1 transform left, the loop can pass, but 1 is not 2.
    if (i == chain.size() || chain[i] != Pose{t->localPosition(), t->localRotation()}) return false;
  }
  return i == chain.size();
}

bool ColliderLink::Rescaled() const { return !SameVector(owner.transform()->lossyScale(), scale); }

std::vector<Pose> ColliderLink::ChainToBody() const {
  std::vector<Pose> poses;
  const Transform* stop = body ? body->transform() : nullptr;
  for (const Transform* t = owner.transform(); t && t != stop; t = t->parent()) {
    poses.push_back({t->localPosition(), t->localRotation()});
  }
  return poses;
}

void ColliderLink::BuildShape() {
  const Transform* t = owner.transform();
  scale = t->lossyScale();
  parent = t->parent();
  shape = owner.MakeShape(scale);
  shape->setUserPointer(&owner);
}

Pose ColliderLink::WorldShapePose() const {
  const Transform* t = owner.transform();
  return {t->TransformPoint(owner.shapeCenter()), t->rotation()};
}

void ColliderLink::MakeObject() {
  object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (owner.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  Tag(*object, BulletKind::Collider, &owner);
  pose = WorldShapePose();
  object->setWorldTransform(ToBt(pose));
  moved = true;
}

bool ColliderLink::SyncPose() {
  if (!object) return false;
  const Pose now = WorldShapePose();
  if (now == pose) return false;
  pose = now;
  object->setWorldTransform(ToBt(pose));
  moved = true;
  return true;
}

// Asks the body's own link whether it rests, where still() asks Bullet whether the body is awake.
bool ColliderLink::resting() const {
  return !(object && moved) && (!body || body->link()->resting());
}

bool ColliderLink::still() const {
  return !(object && moved) && (!body || !body->link()->body->isActive());
}

Bounds ColliderLink::WorldBounds() const {
  btVector3 min, max;
  // Uses the transform's pose as it is now, which can be ahead of the one Bullet last got.
  shape->getAabb(ToBt(WorldShapePose()), min, max);
  Bounds bounds;
  bounds.SetMinMax(FromBt(min), FromBt(max));
  return bounds;
}

}  // namespace sv
