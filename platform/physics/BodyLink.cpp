/*
 * Keeps a Rigidbody's transform and its Bullet body in step. Build makes the body's shape from the
 * member colliders around the centre of mass, and Refit adjusts a compound in place. For a step,
 * Push hands over the transform's pose or a pending move, ApplyForces spends what was gathered,
 * and Pull writes the outcome back and clears the move. BulletPose adds the com offset and Pull
 * takes it off, so the shape, the mass properties and both conversions must agree on one com.
 */
#include "platform/physics/BodyLink.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/Rigidbody.h"

namespace sv {
namespace {

// A body without colliders turns like a ball of this radius.
constexpr float kBareRadius = 0.5f;

// A collider's shape, borrowed from its link, with its pose relative to the body's transform (com
// not yet taken off) and its weight in sharing out the mass.
struct Part {
  btCollisionShape* shape;
  Pose local;
  float volume;
};

// Measures the bounding box, not the shape: a sphere of radius 0.5 counts as 1, not about 0.52.
float Volume(const btCollisionShape& shape) {
  btVector3 min, max;
  shape.getAabb(btTransform::getIdentity(), min, max);
  const btVector3 size = max - min;
  return size.x() * size.y() * size.z();
}

Pose Relative(const Pose& frame, const Pose& world) {
  const Quaternion inverse = Quaternion::Inverse(frame.rotation);
  return {inverse * (world.position - frame.position), inverse * world.rotation};
}

std::vector<Part> PartsOf(const std::vector<Collider*>& members, const Pose& frame) {
  std::vector<Part> parts;
  for (Collider* c : members) {
    btCollisionShape* shape = c->link()->shape.get();
    parts.push_back({shape, Relative(frame, c->link()->WorldShapePose()), Volume(*shape)});
  }
  return parts;
}

float TotalVolume(const std::vector<Part>& parts) {
  float total = 0;
  for (const Part& p : parts) total += p.volume;
  return total;
}

// Volumes 1 and 3 give shares of 0.25 and 0.75. Parts without any volume share equally, which
// avoids dividing by zero.
float Share(const Part& part, const std::vector<Part>& parts) {
  const float total = TotalVolume(parts);
  return total > 0 ? part.volume / total : 1.0f / static_cast<float>(parts.size());
}

// The shares add up to 1, so this is a weighted mean: volumes 1 and 3 at x = 0 and x = 4 balance
// at x = 3.
Vector3 Centroid(const std::vector<Part>& parts) {
  Vector3 sum;
  for (const Part& p : parts) sum += p.local.position * Share(p, parts);
  return sum;
}

// Each part's own inertia for its share of the mass, moved to the centre of mass (parallel
// axes); a turned part counts as if it were upright.
btVector3 Inertia(const std::vector<Part>& parts, float mass, const Vector3& com) {
  // The solid ball formula, two fifths of mass times radius squared: mass 1 gives 0.1 about each
  // axis.
  if (parts.empty()) return btVector3(1, 1, 1) * (0.4f * mass * kBareRadius * kBareRadius);
  btVector3 total(0, 0, 0);
  for (const Part& p : parts) {
    const float m = mass * Share(p, parts);
    btVector3 own;
    p.shape->calculateLocalInertia(m, own);
    const btVector3 d = ToBt(p.local.position - com);
    // d * d multiplies component by component, so d = (2, 0, 0) adds 4m about y and z and nothing
    // about x.
    total += own + m * (btVector3(1, 1, 1) * d.length2() - d * d);
  }
  return total;
}

// A shape used without a compound has nowhere to keep an offset or a turn, so it must have
// neither.
bool AtCentre(const Part& part, const Vector3& com) {
  return (part.local.position - com).sqrMagnitude() < 1e-12f &&
         part.local.rotation == Quaternion::identity();
}

btVector3 Factors(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
  return {HasFlag(set, x) ? 0.0f : 1.0f, HasFlag(set, y) ? 0.0f : 1.0f,
          HasFlag(set, z) ? 0.0f : 1.0f};
}

}  // namespace

// Starts with the empty shape and a zero com; Build puts in the real shape and shifts the body to
// its centre of mass.
BodyLink::BodyLink(Rigidbody& owner)
    : owner(owner), empty(std::make_unique<btEmptyShape>()) {
  pose = TransformPose();
  motion = std::make_unique<btDefaultMotionState>(ToBt(pose));
  body = std::make_unique<btRigidBody>(owner.mass_, motion.get(), empty.get());
  Tag(*body, BulletKind::Body, &owner);
  body->setLinearVelocity(ToBt(owner.velocity_));
  body->setAngularVelocity(ToBt(owner.angularVelocity_));
}

// Defined here because the unique_ptr members need the complete Bullet types to delete them.
BodyLink::~BodyLink() = default;

Pose BodyLink::TransformPose() const {
  const Transform* t = owner.transform();
  return {t->position(), t->rotation()};
}

// com is in the transform's axes, so it is turned before it is added: com (0, 1, 0) under a 90
// degree turn about z shifts the body by (-1, 0, 0).
Pose BodyLink::BulletPose(const Pose& transformPose) const {
  return {transformPose.position + transformPose.rotation * com, transformPose.rotation};
}

// Bullet derives a kinematic body's speed from the gap between its interpolation pose and its
// motion state, so all the poses are set together and the jump adds no speed.
void BodyLink::Teleport(const Pose& transformPose) {
  const btTransform t = ToBt(BulletPose(transformPose));
  body->setWorldTransform(t);
  body->setInterpolationWorldTransform(t);
  motion->setWorldTransform(t);
  moved = true;
}

bool BodyLink::resting() const { return !moved && (owner.isKinematic_ || !body->isActive()); }

bool BodyLink::idle() const {
  if (body->isActive() || moving()) return false;
  for (const Vector3* v : {&force, &impulse, &torque, &torqueImpulse, &spinRate, &spinChange}) {
    if (!SameVector(*v, Vector3())) return false;
  }
  return true;
}

void BodyLink::Build() {
  pose = TransformPose();
  const std::vector<Part> parts = PartsOf(members, pose);
  com = owner.centerOfMass_.value_or(parts.empty() ? Vector3() : Centroid(parts));
  compound.reset();
  btCollisionShape* shape = empty.get();
  // A lone centred part serves directly as the shape. Refit then finds no compound and returns
  // false.
  if (parts.size() == 1 && AtCentre(parts[0], com)) {
    shape = parts[0].shape;
  } else if (!parts.empty()) {
    compound = std::make_unique<btCompoundShape>();
    for (const Part& p : parts) {
      compound->addChildShape(ToBt(Pose{p.local.position - com, p.local.rotation}), p.shape);
    }
    shape = compound.get();
  }
  body->setCollisionShape(shape);
  const bool kinematic = owner.isKinematic_;
  // Bullet takes zero mass as immovable by forces, which a kinematic body has to be.
  body->setMassProps(kinematic ? 0.0f : owner.mass_,
                     kinematic ? btVector3(0, 0, 0) : Inertia(parts, owner.mass_, com));
  // Comes after setCollisionShape, as ApplyDetection measures the body's current shape.
  ApplySettings();
  Teleport(pose);
  // The world-space inertia depends on the rotation, so it is refreshed after the teleport.
  body->updateInertiaTensor();
}

bool BodyLink::Refit() {
  if (!compound || compound->getNumChildShapes() != static_cast<int>(members.size())) return false;
  pose = TransformPose();
  const std::vector<Part> parts = PartsOf(members, pose);
  com = owner.centerOfMass_.value_or(Centroid(parts));
  // Child i belongs to members[i]. Passing false puts off the compound's bounds, which are then
  // recalculated once for all children.
  for (size_t i = 0; i < parts.size(); ++i) {
    const Pose local{parts[i].local.position - com, parts[i].local.rotation};
    compound->updateChildTransform(static_cast<int>(i), ToBt(local), false);
  }
  compound->recalculateLocalAabb();
  // Needs the new com, about which the inertia is taken.
  ApplyMass();
  ApplyDetection();
  Teleport(pose);
  if (!owner.isKinematic_) body->activate(true);
  return true;
}

// Leaves com as it is and works the inertia out around it; a kinematic body keeps its zero mass.
void BodyLink::ApplyMass() {
  if (owner.isKinematic_) return;
  body->setMassProps(owner.mass_, Inertia(PartsOf(members, TransformPose()), owner.mass_, com));
  body->updateInertiaTensor();
}

void BodyLink::ApplyFactors() {
  using C = RigidbodyConstraints;
  const C set = owner.constraints_;
  body->setLinearFactor(Factors(set, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
  body->setAngularFactor(Factors(set, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
}

void BodyLink::ApplySleep() {
  // Reads the threshold as energy per unit of mass, v * v / 2, and solves for the speed: 0.005
  // gives 0.1. A negative threshold counts as 0.
  const float settle = std::sqrt(2.0f * std::max(0.0f, owner.sleepThreshold_));
  body->setSleepingThresholds(settle, settle);
}

// Continuous detection sweeps a sphere a little smaller than the body's thinnest side.
void BodyLink::ApplyDetection() {
  float size = 0;
  if (owner.detection_ != CollisionDetectionMode::Discrete) {
    btVector3 min, max;
    body->getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 extent = max - min;
    size = std::min({extent.x(), extent.y(), extent.z()});
  }
  // With a thinnest side of 1, a step of more than 0.5 sweeps a sphere of radius 0.2. A size of 0
  // switches the sweep off.
  body->setCcdMotionThreshold(size * 0.5f);
  body->setCcdSweptSphereRadius(size * 0.2f);
}

void BodyLink::ApplySettings() {
  // Bullet calls the contact-added callback, which mixes the materials, only for objects with this
  // flag.
  int flags = body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  // Only a kinematic body is driven through its motion state; a dynamic one's pose is read
  // from the body itself, so Bullet need not write one for it every step.
  if (owner.isKinematic_) {
    // The motion state goes stale while the body is dynamic, and setMotionState copies its pose
    // into the body, so it must be brought up to date first.
    motion->setWorldTransform(body->getWorldTransform());
    body->setMotionState(motion.get());
    body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body->setMotionState(nullptr);
    body->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Forced because setActivationState would leave DISABLE_DEACTIVATION in place, and the body
    // could not sleep again.
    body->forceActivationState(ACTIVE_TAG);
    body->activate(true);
  }
  if (owner.useGravity_) {
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The flag only stops the world from handing out its gravity; a value set earlier would go on
    // pulling.
    body->setGravity(btVector3(0, 0, 0));
  }
  ApplyFactors();
  ApplySleep();
  ApplyDetection();
}

bool BodyLink::Push(bool forStep) {
  const Pose now = TransformPose();
  if (forStep && (movePosition || moveRotation)) {
    // With only one of the two targets given, the other half comes from the transform as it stands
    // now.
    const Pose target{movePosition.value_or(now.position), moveRotation.value_or(now.rotation)};
    // A kinematic body sweeps to its target during the step, with the speed that takes;
    // a dynamic one jumps there and simulates on.
    if (owner.isKinematic_) {
      const btTransform to = ToBt(BulletPose(target));
      moved = moved || !(to == body->getWorldTransform());
      motion->setWorldTransform(to);
    } else {
      Teleport(target);
    }
    return true;
  }
  if (now == pose) return false;
  pose = now;
  Teleport(now);
  if (!owner.isKinematic_) body->activate(true);
  return true;
}

void BodyLink::ApplyForces(float step) {
  if (owner.isKinematic_) return ClearPending();
  // Forces become impulses over the step: a force of 10 for 0.02 seconds adds 0.2.
  const btVector3 linear = ToBt(impulse + force * step);
  const btVector3 angular = ToBt(torqueImpulse + torque * step);
  const btVector3 spin = ToBt(spinChange + spinRate * step);
  if (!linear.isZero() || !angular.isZero() || !spin.isZero()) body->activate(true);
  // Nothing pushes a sleeping body and it has no speed to drag or clamp.
  if (!body->isActive()) {
    stepVelocity = FromBt(body->getLinearVelocity());
    return;
  }
  body->applyCentralImpulse(linear);
  body->applyTorqueImpulse(angular);
  // Spin bypasses mass and inertia, so the rotation locks, which applyTorqueImpulse applies by
  // itself, are multiplied in here.
  body->setAngularVelocity(body->getAngularVelocity() + spin * body->getAngularFactor());
  // Dividing slows the body without ever reversing it: drag 100 at a step of 0.02 leaves a third
  // of the speed.
  if (owner.drag_ > 0) body->setLinearVelocity(body->getLinearVelocity() / (1 + owner.drag_ * step));
  if (owner.angularDrag_ > 0) {
    body->setAngularVelocity(body->getAngularVelocity() / (1 + owner.angularDrag_ * step));
  }
  ClampSpin();
  ClearPending();
  stepVelocity = FromBt(body->getLinearVelocity());
}

void BodyLink::ClearPending() {
  force = impulse = torque = torqueImpulse = spinRate = spinChange = Vector3();
}

void BodyLink::ClampSpin() {
  const btVector3 spin = body->getAngularVelocity();
  const float limit = std::max(0.0f, owner.maxAngularVelocity_);
  // A zero spin cannot exceed the limit, so there is a direction to normalize.
  if (spin.length2() > limit * limit) body->setAngularVelocity(spin.normalized() * limit);
}

void BodyLink::Pull() {
  // This local hides the member of the same name: it tells whether a move was pending, and must be
  // read before the resets.
  const bool moved = movePosition || moveRotation;
  movePosition.reset();
  moveRotation.reset();
  if (owner.isKinematic_) stepVelocity = FromBt(body->getLinearVelocity());
  if (owner.isKinematic_ && !moved) return;
  // A sleeping body stands where it stood.
  if (!moved && !body->isActive()) return;
  const Pose bullet = FromBt(body->getWorldTransform());
  owner.transform()->SetPositionAndRotation(bullet.position - bullet.rotation * com, bullet.rotation);
  // Read back from the transform, so that rounding on the way through it does not look like a pose
  // set by hand at the next Push.
  pose = TransformPose();
}

}  // namespace sv
