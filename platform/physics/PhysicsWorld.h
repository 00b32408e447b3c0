#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Pose.h"
#include "platform/physics/ColliderPointer.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/JointSet.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/SceneQueries.h"

class btCollisionObject;
class btCollisionShape;

namespace sv {

class BulletScene;
class Cloth;
class Collider;
class Rigidbody;

// The physics room of the running application. Colliders, bodies and cloth register while they
// are enabled on active objects. Each fixed step hands transforms moved by hand to Bullet, runs
// one Bullet step of exactly the fixed length, writes the dynamic bodies back to their
// transforms and raises the contact events of that step. Registration order fixes every
// iteration, so the same scene and inputs give the same poses.
class PhysicsWorld : public EngineSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Physics;
  static inline const Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

  PhysicsWorld();
  ~PhysicsWorld() override;

  // The running application's physics world, made on first use.
  static PhysicsWorld& Get();
  // Absent when no application runs or it has no physics world yet.
  static PhysicsWorld* Find();

  // After the UI's pointer handling, which may take the pointer first.
  void PointerEvents() override;
  void FixedStep(float step) override;
  // Gravity, trigger queries and the layer matrix back to the project's.
  void RestoreSettings() override;

  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  const LayerMatrix& layers() const { return layers_; }
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Builds the collider's shape again and puts it where it now belongs.
  void Place(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // Takes the body's new settings and colliders.
  void Rebuild(Rigidbody& body);
  void Add(Cloth& cloth);
  void Remove(Cloth& cloth);
  // Takes the cloth's new list of colliders.
  void Rejoin(Cloth& cloth);

  JointSet& joints() { return joints_; }

  std::vector<RaycastHit> CastRay(const Ray& ray, float maxDistance, QueryFilter filter, bool all);
  std::vector<Collider*> Overlap(btCollisionShape& shape, const Pose& pose, QueryFilter filter);

 private:
  BulletScene& Scene();
  void DropSceneIfEmpty();
  void Detach(Collider& collider);
  Rigidbody* BodyFor(const Collider& collider) const;
  // The Bullet object the collider's shape is part of.
  static btCollisionObject& ObjectOf(const Collider& collider);
  void FollowListeners();
  bool Quiet() const;
  // The collider's shape takes its transform's new scale: in place where it can, else made anew.
  void Rescale(Collider& collider);
  // Transforms to Bullet; outside a step, what moved has its broadphase box updated at once.
  void Sync(bool forStep);
  void PullAfterStep();

  std::unique_ptr<BulletScene> scene_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Cloth*> cloths_;
  JointSet joints_;
  ContactTracker contacts_;
  ColliderPointer pointer_;
  LayerMatrix layers_;
  Vector3 gravity_ = kDefaultGravity;
  bool queriesHitTriggers_ = true;
  int registrations_ = 0;
  // The count of contact listeners ever added, as the last look at who hears found it.
  int listenersSeen_ = 0;
  // The last full step ended with everything asleep, and the transforms' change count then.
  bool quietAfter_ = false;
  uint64_t transformsSeen_ = 0;
};

}  // namespace sv
