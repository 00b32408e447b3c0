#pragma once
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sv {

struct BodyLink;

// How AddForce and AddTorque count their argument: a force over the next step (with or without
// the mass), or at once as an impulse (with or without the mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A body moved by the physics step: its colliders (on its object and on children without a body
// of their own) give it its shape. A dynamic body writes its transform after every step; moving
// the transform by hand teleports it. A kinematic body follows its transform, or MovePosition
// and MoveRotation, and pushes dynamic bodies out of its way. Forces and impulses wake the body
// and act at the next step, as does velocity set through them; SetVelocity acts at once.
class Rigidbody : public Component {
 public:
  static constexpr std::string_view kClassName = "Rigidbody";
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  // Linear and angular drag slow the body by 1 / (1 + drag * step) every step.
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float limit) { maxAngularVelocity_ = limit; }
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  CollisionDetectionMode collisionDetectionMode() const { return detection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  // Below this kinetic energy per unit of mass a body settles and, after a short while, sleeps
  // with its velocity exactly zero.
  float sleepThreshold() const { return sleepThreshold_; }
  void SetSleepThreshold(float threshold);

  // Relative to the transform, in its axes and in world units. By default the volume-weighted
  // centre of the body's colliders.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(const Vector3& center);
  Vector3 worldCenterOfMass() const;

  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);

  Vector3 position() const;
  Quaternion rotation() const;
  // Teleports the body, as moving its transform does.
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  // Moves the body there during the next step: a kinematic body sweeps there (pushing what is
  // in the way), a dynamic one is teleported.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position,
                          ForceMode mode = ForceMode::Force);
  // A push away from `position` that fades to nothing at `radius` (0: no fading), lifted as if
  // the centre were `upwardsModifier` lower.
  void AddExplosionForce(float force, const Vector3& position, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();

  void OnEnable() override;
  void OnDisable() override;

  // The physics world's record of this body; absent while it is out of the world.
  BodyLink* link() const { return link_.get(); }

 private:
  friend class PhysicsWorld;
  friend struct BodyLink;
  void Rebuild();

  std::unique_ptr<BodyLink> link_;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  float sleepThreshold_ = 0.005f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
  std::optional<Vector3> centerOfMass_;
  // Set while out of the world, given to the body when it enters.
  Vector3 velocity_;
  Vector3 angularVelocity_;
};

}  // namespace sv
