/*
 * Keeps one entry per added joint and gives it a Bullet constraint once both bodies are available.
 * Add only records the joint; Connect builds whatever is missing, and Remove or Drop takes a
 * constraint out again. An entry without a constraint is simply waiting, and each Connect retries
 * it. Drop must run while the body's Bullet object still exists, since the constraint refers to
 * it.
 */
#include "platform/physics/JointSet.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace sv {

struct JointSet::Entry {
  Joint* joint;
  std::unique_ptr<btTypedConstraint> constraint;
  btDynamicsWorld* world = nullptr;
  // The bodies the constraint was built on, kept because the joint's own connectedBody may be
  // reassigned later; both are null while the entry waits.
  const Rigidbody* body = nullptr;
  const Rigidbody* connected = nullptr;
};

namespace {

// The joint's frame in the world: at the anchor, its first axis (cone) or its third (hinge)
// along the joint's axis.
btTransform WorldFrame(const Joint& joint) {
  const Transform& t = *joint.transform();
  const Vector3 axis = t.TransformDirection(joint.axis).normalized();
  const Vector3 along = joint.kind == JointKind::Hinge ? Vector3::forward() : Vector3::right();
  return btTransform(ToBt(Quaternion::FromToRotation(along, axis)),
                     ToBt(t.TransformPoint(joint.anchor)));
}

std::unique_ptr<btTypedConstraint> Make(const Joint& joint, btRigidBody& a, btRigidBody& b) {
  const btTransform frame = WorldFrame(joint);
  // One world frame is expressed in each body's space, so the pose at this moment becomes the
  // joint's zero: limits of -45 and 45 allow 45 degrees either way from here.
  const btTransform inA = a.getWorldTransform().inverse() * frame;
  const btTransform inB = b.getWorldTransform().inverse() * frame;
  if (joint.kind == JointKind::Hinge) {
    auto hinge = std::make_unique<btHingeConstraint>(a, b, inA, inB);
    hinge->setLimit(joint.lowAngle * Mathf::Deg2Rad, joint.highAngle * Mathf::Deg2Rad);
    return hinge;
  }
  auto cone = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
  const float swing = joint.swingLimit * Mathf::Deg2Rad;
  cone->setLimit(swing, swing, joint.twistLimit * Mathf::Deg2Rad);
  return cone;
}

}  // namespace

JointSet::JointSet() = default;

JointSet::~JointSet() {
  for (auto& e : entries_) Disconnect(*e);
}

void JointSet::Add(Joint& joint) {
  for (const auto& e : entries_) {
    if (e->joint == &joint) return;
  }
  entries_.push_back(std::make_unique<Entry>());
  entries_.back()->joint = &joint;
}

void JointSet::Remove(Joint& joint) {
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [&](const auto& e) { return e->joint == &joint; });
  if (found == entries_.end()) return;
  Disconnect(**found);
  entries_.erase(found);
}

void JointSet::Disconnect(Entry& entry) {
  // The world holds a plain pointer to the constraint, so it has to let go before the constraint
  // is freed.
  if (entry.world) entry.world->removeConstraint(entry.constraint.get());
  entry.constraint.reset();
  entry.world = nullptr;
  entry.body = entry.connected = nullptr;
}

void JointSet::Connect(btDynamicsWorld& world) {
  for (auto& e : entries_) {
    // Anchor, axis and limits are read only when a constraint is made; later edits to the joint
    // wait until it is remade.
    if (e->constraint) continue;
    const Rigidbody* body = e->joint->GetComponent<Rigidbody>();
    const Rigidbody* connected = e->joint->connectedBody.get();
    if (!body || !connected || body == connected || !body->link() || !connected->link()) continue;
    e->constraint = Make(*e->joint, *body->link()->body, *connected->link()->body);
    // Passing true turns off collisions between the two joined bodies.
    world.addConstraint(e->constraint.get(), true);
    e->world = &world;
    e->body = body;
    e->connected = connected;
  }
}

void JointSet::Drop(const Rigidbody& body) {
  for (auto& e : entries_) {
    if (e->body == &body || e->connected == &body) Disconnect(*e);
  }
}

}  // namespace sv
