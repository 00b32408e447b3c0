/*
 * Lists the joint in the world's set while enabled; disabling tolerates there being no world.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/JointSet.h"
#include "platform/physics/PhysicsWorld.h"

namespace sv {

void Joint::OnEnable() { PhysicsWorld::Get().joints().Add(*this); }

void Joint::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->joints().Remove(*this);
}

}  // namespace sv
