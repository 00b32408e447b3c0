#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Pose.h"

class btCompoundShape;
class btCollisionShape;
class btDefaultMotionState;
class btRigidBody;

namespace sv {

class Collider;
class Rigidbody;

// What the physics world keeps for a registered body: the Bullet body, the compound shape made
// of its colliders, and what was asked of it since the last step. The Bullet body sits at the
// centre of mass, turned as the transform is.
struct BodyLink {
  explicit BodyLink(Rigidbody& owner);
  ~BodyLink();

  Rigidbody& owner;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionShape> empty;
  // The colliders that make its shape, in the order of the compound's children.
  std::vector<Collider*> members;
  // The centre of mass in use, relative to the transform in its axes.
  Vector3 com;
  // The transform's pose as last read or written; any other pose was set by hand.
  Pose pose;
  std::optional<Vector3> movePosition;
  std::optional<Quaternion> moveRotation;
  bool moving() const { return movePosition || moveRotation; }
  // The velocity the body came into the last step's contacts with: a dynamic body's before the
  // solver stopped it, a kinematic body's as its move gave it.
  Vector3 stepVelocity;
  // Waiting for the next step: through the mass (force, impulse) or past it (spin).
  Vector3 force, impulse, torque, torqueImpulse, spinRate, spinChange;
  // Moved, remade or newly heard since the last contact pass, which tests its touches again.
  bool moved = false;
  // Someone hears a contact of one of its colliders.
  bool heard = false;
  // At rest for the contact pass: asleep, or kinematic and standing still, and not moved.
  bool resting() const;
  // Asleep with nothing waiting for the next step.
  bool idle() const;

  // Shape, mass and settings from the owner and its members; the caller takes the body out of
  // the Bullet world before and puts it back after.
  void Build();
  // After a member changed size in place: the compound's children, the centre of mass and the
  // mass properties follow, with the body left in the world. False when the body has no
  // compound to refit, and needs building.
  bool Refit();
  // One setting of the owner's, applied in place.
  void ApplyMass();
  void ApplyFactors();
  void ApplySleep();
  void ApplyDetection();
  // Transform to Bullet: a pose set by hand teleports the body; for a step, a MovePosition or
  // MoveRotation target is handed over too.
  // Hands the transform's pose (or a pending move) to Bullet; true when the body moved.
  bool Push(bool forStep);
  void ApplyForces(float step);
  // Bullet to transform, after a step.
  void Pull();
  void ClampSpin();
  Pose TransformPose() const;

 private:
  void Teleport(const Pose& transformPose);
  Pose BulletPose(const Pose& transformPose) const;
  void ApplySettings();
  void ClearPending();
};

}  // namespace sv
