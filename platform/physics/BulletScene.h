#pragma once
#include <memory>

#include "platform/math/Vector3.h"

class btCollisionObject;
class btRigidBody;
class btSoftBody;
class btSoftRigidDynamicsWorld;

namespace sv {

class LayerMatrix;

// The Bullet world and everything it is made of: one per physics world, alive while anything
// is in it. Pairs are filtered by the engine's rules both when the broadphase makes them and
// when the dispatcher collides them, so a layer ignored later still takes effect. Friction and
// bounce of each contact point are mixed from the two colliders' materials.
class BulletScene {
 public:
  explicit BulletScene(const LayerMatrix& layers);
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  btSoftRigidDynamicsWorld& world() { return *world_; }
  void SetGravity(const Vector3& gravity);

  void AddCollider(btCollisionObject& object, bool trigger);
  void AddBody(btRigidBody& body);
  void AddCloth(btSoftBody& cloth);
  void Remove(btCollisionObject& object);
  // Wakes the bodies whose boxes meet the object's new one, after it was moved by hand.
  void WakeAround(btCollisionObject& object);
  // Wakes the bodies touching the object, before it moves or goes.
  void WakeTouching(const btCollisionObject& object);

  void Step(float step);
  // Makes the boxes of whatever moved in the step at its final pose, and the pairs they form,
  // before anything reads them; the next step starts from those boxes. Every game's simulation
  // runs with this pass, whoever listens for contacts, so it is part of the step.
  void SettleBoxes();
  // Cloth caches distance fields per shape; a shape that goes must not leave one behind.
  void ForgetShapes();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  btSoftRigidDynamicsWorld* world_;
};

}  // namespace sv
