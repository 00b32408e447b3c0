#pragma once
#include <memory>
#include <vector>

class btDynamicsWorld;
class btTypedConstraint;

namespace sv {

class Joint;
class Rigidbody;

// The physics world's joints and the Bullet constraints made of them. A joint's constraint is
// made before a step once both its bodies are in the world, and taken out as soon as either
// body leaves it (the joint then waits to be made again), so no constraint outlives a body.
class JointSet {
 public:
  JointSet();
  ~JointSet();

  void Add(Joint& joint);
  void Remove(Joint& joint);
  // Makes the constraints of joints whose bodies are both in the world.
  void Connect(btDynamicsWorld& world);
  // Takes out every constraint that holds `body`.
  void Drop(const Rigidbody& body);

 private:
  struct Entry;
  void Disconnect(Entry& entry);

  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace sv
