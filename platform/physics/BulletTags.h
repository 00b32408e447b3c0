#pragma once
// Which engine component each Bullet object and shape stands for. A collision object's user
// index says what it is and its user pointer points at the component; every shape a collider
// builds points at that collider, so a child of a compound shape or a triangle of a mesh leads
// back to the collider that touched.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

namespace sv {

class Cloth;
class Collider;
class Rigidbody;

enum class BulletKind { None, Collider, Body, Cloth };

// The filter groups: triggers keep out of ray casts by their group, cloth by its own.
constexpr int kSolidGroup = 1;
constexpr int kTriggerGroup = 2;
constexpr int kClothGroup = 4;

inline void Tag(btCollisionObject& object, BulletKind kind, void* owner) {
  object.setUserIndex(static_cast<int>(kind));
  object.setUserPointer(owner);
}

inline BulletKind KindOf(const btCollisionObject& object) {
  return static_cast<BulletKind>(object.getUserIndex());
}

// An object's box can be made after a step, at the poses the next step starts from; the next
// step then need not make it again unless the object was moved in between (which counts up its
// revision). The mark lasts for one step.
inline void MarkBoxFresh(btCollisionObject& object) {
  object.setUserIndex2(object.getUpdateRevisionInternal());
  object.setUserIndex3(1);
}

inline bool TakeFreshBox(btCollisionObject& object) {
  const bool fresh =
      object.getUserIndex3() == 1 && object.getUserIndex2() == object.getUpdateRevisionInternal();
  object.setUserIndex3(0);
  return fresh;
}

template <class T>
T* OwnerAs(const btCollisionObject& object, BulletKind kind) {
  return KindOf(object) == kind ? static_cast<T*>(object.getUserPointer()) : nullptr;
}

inline Collider* ColliderOfShape(const btCollisionShape* shape) {
  return shape ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

// The collider behind a contact's wrapper: the nearest shape up the wrapper chain that a
// collider built (the wrapper of a mesh triangle has its mesh as parent).
inline Collider* ColliderOf(const btCollisionObjectWrapper* wrap) {
  for (; wrap; wrap = wrap->m_parent) {
    if (Collider* c = ColliderOfShape(wrap->getCollisionShape())) return c;
  }
  return nullptr;
}

// The collider of one part of an object: the child `index` of a compound, else the object's
// own shape.
inline Collider* ColliderOf(const btCollisionObject& object, int index) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape && shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (index < 0 || index >= compound->getNumChildShapes()) return nullptr;
    return ColliderOfShape(compound->getChildShape(index));
  }
  return ColliderOfShape(shape);
}

}  // namespace sv
