#pragma once
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {

class Collider;

// One point where two colliders touch, seen from `thisCollider`: the normal points from the
// other collider towards this one; separation is negative while they overlap.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0.0f;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

}  // namespace sv
