#pragma once
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/physics/Pose.h"

class btCollisionObject;
class btCollisionShape;

namespace sv {

class Collider;
class Rigidbody;
class Transform;

// What the physics world keeps for a registered collider: its Bullet shape and, when it is not
// part of a body's shape, its own Bullet object that follows its transform.
struct ColliderLink {
  ColliderLink(Collider& owner, int registration);
  ~ColliderLink();

  Collider& owner;
  // Tells one registration from the next, so an event queued for the last one is dropped.
  const int registration;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;
  // The body it moves with: the one whose shape holds it, or the one a separate trigger follows.
  Rigidbody* body = nullptr;
  // What the shape was built for; a change means placing the collider again.
  Vector3 scale;
  Transform* parent = nullptr;
  // The separate object's pose as Bullet last got it.
  Pose pose;
  // For a part of a body's shape: the local poses of the transforms between it and the body,
  // which place it in the body's shape.
  std::vector<Pose> chain;
  // The separate object moved (or was newly heard) since the last contact pass.
  bool moved = false;
  // Someone hears its contacts: its solid touches are followed.
  bool heard = false;
  // Whether a component of it hears stays, as the contact pass numbered here found.
  int heardInPass = -1;
  bool hearsStays = false;

  bool standalone() const { return object != nullptr; }
  // Its parent or (for a part of a body) its place on the body changed.
  bool NeedsPlacing() const;
  // Its scale changed since its shape was made.
  bool Rescaled() const;
  std::vector<Pose> ChainToBody() const;
  // The transforms between it and its body still have the local poses of `chain`.
  bool ChainUnchanged() const;
  void BuildShape();
  // The shape's centre in the world, turned as the transform is.
  Pose WorldShapePose() const;
  void MakeObject();
  // Hands the transform's pose to the separate object; true when it had moved.
  bool SyncPose();
  // At rest: neither moved nor carried by a body that is not at rest.
  bool resting() const;
  // Still for the step: neither moved nor carried by an awake body.
  bool still() const;
  Bounds WorldBounds() const;
};

}  // namespace sv
