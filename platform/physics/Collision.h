#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ContactPoint.h"

namespace sv {

class Collider;
class Rigidbody;

// A contact as one side sees it: the other collider, its body (absent for a static collider),
// the object and transform of that body (or of the collider when it has none), the touching
// points and the other side's velocity relative to this side's. An exit carries no points.
struct Collision {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  Ref<GameObject> gameObject;
  Ref<Transform> transform;
  std::vector<ContactPoint> contacts;
  Vector3 relativeVelocity;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace sv
