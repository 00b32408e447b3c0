#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace sv {

class Collider;
class Rigidbody;

// Where a ray met a collider. `transform` and `gameObject` are the body's when the collider
// belongs to one, else the collider's own (as in a Collision).
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  Ref<Transform> transform;
  Ref<GameObject> gameObject;
};

}  // namespace sv
