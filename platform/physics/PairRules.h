#pragma once
// Who meets whom. Two static colliders never meet, nor do two parts of one body. A trigger
// reports when either side has a body (kinematic or not); a solid contact reports when either
// side is a dynamic body. Ignored layer pairs meet in no way.
class btCollisionObject;

namespace sv {

class Collider;
class LayerMatrix;

enum class ContactKind { None, Trigger, Collision };

// The solver may leave resting shapes a hair apart; solid contacts count from this close.
// Triggers count only from a real overlap.
constexpr float kTouchSlop = 0.001f;

// Whether Bullet should consider two objects a pair at all.
bool ObjectsMeet(const btCollisionObject& a, const btCollisionObject& b, const LayerMatrix& layers);
// What two colliders touching each other raise.
ContactKind KindOf(const Collider& a, const Collider& b, const LayerMatrix& layers);

}  // namespace sv
