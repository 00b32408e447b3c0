#pragma once

namespace sv {

// How two touching colliders mix a material value. When their modes differ, the later one in
// this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface of a collider: friction while resting and while sliding, and bounciness (0 keeps
// none of the approach speed, 1 keeps all of it).
struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
};

}  // namespace sv
