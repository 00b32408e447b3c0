/*
 * Holds a body's settings and carries them over to Bullet. While the body is in the physics world
 * it has a link record, and most setters pass a change on through it, either in place or by
 * rebuilding the body. Without a link, settings and velocities are just stored, while forces and
 * moves are dropped. Forces and torques are summed in the link for the step to use, whereas
 * velocities are written straight to the Bullet body.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace sv {
namespace {
// A body needs some mass for the solver to move it.
constexpr float kMinMass = 1e-7f;
}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

void Rigidbody::Rebuild() {
  if (link_) PhysicsWorld::Get().Rebuild(*this);
}

void Rigidbody::SetMass(float mass) {
  // Raised before the comparison, so a second SetMass(0) finds 1e-7 already stored and returns
  // early.
  mass = std::max(mass, kMinMass);
  if (mass == mass_) return;
  mass_ = mass;
  if (link_) link_->ApplyMass();
}

void Rigidbody::SetUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  Rebuild();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  // A body let go starts from rest, not with the speed its transform was moved at.
  if (link_ && !kinematic) {
    link_->body->setLinearVelocity(btVector3(0, 0, 0));
    link_->body->setAngularVelocity(btVector3(0, 0, 0));
  }
  Rebuild();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  if (constraints == constraints_) return;
  constraints_ = constraints;
  if (link_) link_->ApplyFactors();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  if (mode == detection_) return;
  detection_ = mode;
  if (link_) link_->ApplyDetection();
}

void Rigidbody::SetSleepThreshold(float threshold) {
  if (threshold == sleepThreshold_) return;
  sleepThreshold_ = threshold;
  if (link_) link_->ApplySleep();
}

Vector3 Rigidbody::centerOfMass() const {
  // Out of the world the colliders' own centre is not known here, so a centre that was not set
  // reads as zero.
  return link_ ? link_->com : centerOfMass_.value_or(Vector3());
}

void Rigidbody::SetCenterOfMass(const Vector3& center) {
  // An unset centre equals no vector, so even a first call with zero counts as a choice and
  // rebuilds.
  if (centerOfMass_ == center) return;
  centerOfMass_ = center;
  Rebuild();
}

Vector3 Rigidbody::worldCenterOfMass() const {
  // The offset is turned but not scaled, being in world units already. With the transform at (1,
  // 0, 0) turned half round about y, an offset of (0.5, 0, 0) gives (0.5, 0, 0).
  return transform()->position() + transform()->rotation() * centerOfMass();
}

Vector3 Rigidbody::velocity() const {
  return link_ ? FromBt(link_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (!link_) {
    velocity_ = velocity;
    return;
  }
  link_->body->setLinearVelocity(ToBt(velocity));
  // Bullet does not wake a sleeping body when its velocity is set, so it would stay put without
  // this. A zero velocity leaves it asleep.
  if (velocity.sqrMagnitude() > 0) link_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return link_ ? FromBt(link_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  if (!link_) {
    angularVelocity_ = velocity;
    return;
  }
  link_->body->setAngularVelocity(ToBt(velocity));
  link_->ClampSpin();
  if (velocity.sqrMagnitude() > 0) link_->body->activate(true);
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetPosition(const Vector3& position) { transform()->SetPosition(position); }
void Rigidbody::SetRotation(const Quaternion& rotation) { transform()->SetRotation(rotation); }

void Rigidbody::MovePosition(const Vector3& position) {
  // The target waits in the link for the step; a later call before then replaces it.
  if (link_) link_->movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (link_) link_->moveRotation = rotation;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!link_ || isKinematic_) return;
  link_->body->activate(true);
  switch (mode) {
    case ForceMode::Force: link_->force += force; break;
    // Weighted by the mass so that one sum serves both modes: at mass 2 an acceleration of 3 adds
    // a force of 6.
    case ForceMode::Acceleration: link_->force += force * mass_; break;
    case ForceMode::Impulse: link_->impulse += force; break;
    case ForceMode::VelocityChange: link_->impulse += force * mass_; break;
  }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!link_ || isKinematic_) return;
  link_->body->activate(true);
  switch (mode) {
    case ForceMode::Force: link_->torque += torque; break;
    // Resistance to turning differs by axis, so the mass cannot convert these modes as it does in
    // AddForce; they get sums of their own.
    case ForceMode::Acceleration: link_->spinRate += torque; break;
    case ForceMode::Impulse: link_->torqueImpulse += torque; break;
    case ForceMode::VelocityChange: link_->spinChange += torque; break;
  }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  // The mass-free modes push as their mass-weighted counterparts do, lever included.
  const bool massFree = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  const Vector3 push = massFree ? force * mass_ : force;
  // The mass is already in `push`, so the mode passed on must be a mass-weighted one, or AddForce
  // would multiply by it again.
  const ForceMode through = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange
                                ? ForceMode::Impulse
                                : ForceMode::Force;
  AddForce(push, through);
  // A push through the centre of mass has no lever and adds no torque. A lever of (1, 0, 0) with a
  // push of (0, 2, 0) gives a torque of (0, 0, 2).
  AddTorque(Vector3::Cross(position - worldCenterOfMass(), push), through);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
  const Vector3 centre = position - Vector3::up() * upwardsModifier;
  const Vector3 away = worldCenterOfMass() - centre;
  const float distance = away.magnitude();
  if (radius > 0 && distance > radius) return;
  // Linear fading: force 100 with radius 10 at distance 4 pushes with 60. Distances beyond the
  // radius have returned above, so the factor does not go negative.
  const float fade = radius > 0 ? 1.0f - distance / radius : 1.0f;
  AddForce(away.normalized() * (force * fade), mode);
}

bool Rigidbody::IsSleeping() const {
  // A body that Bullet merely wants to put to sleep still counts as awake.
  return link_ && link_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (!link_ || isKinematic_) return;
  // Cleared first, so that the body does not resume its old motion when something wakes it.
  link_->body->setLinearVelocity(btVector3(0, 0, 0));
  link_->body->setAngularVelocity(btVector3(0, 0, 0));
  link_->body->setActivationState(ISLAND_SLEEPING);
}

}  // namespace sv
