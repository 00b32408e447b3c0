/*
 * Turns the left button into mouse callbacks on colliders. The collider under the pointer at the
 * press is remembered, and drags and the release go to it even after the pointer has left it.
 */
#include "platform/physics/ColliderPointer.h"

#include "platform/core/Pointer.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderListeners.h"
#include "platform/physics/Physics.h"

namespace sv {
namespace {

Collider* UnderPointer() {
  if (Pointer::overUI()) return nullptr;
  RaycastHit hit;
  return Physics::RaycastScreenPoint(Input::mousePosition(), hit) ? hit.collider.get() : nullptr;
}

void Tell(const Collider& collider, void (Component::*call)()) {
  TellListeners(collider, [call](Component& c) { (c.*call)(); });
}

}  // namespace

void ColliderPointer::Update() {
  if (Input::GetMouseButtonDown(0)) {
    pressed_ = UnderPointer();
    if (pressed_) Tell(*pressed_, &Component::OnMouseDown);
  } else if (Input::GetMouseButtonUp(0)) {
    Ref<Collider> released = pressed_;
    // Cleared before the callbacks run, so they find no press still held.
    pressed_.reset();
    if (!released) return;
    if (UnderPointer() == released.get()) Tell(*released, &Component::OnMouseUpAsButton);
    // Tested again because OnMouseUpAsButton may have destroyed the collider.
    if (released) Tell(*released, &Component::OnMouseUp);
  } else if (Input::GetMouseButton(0) && pressed_) {
    Tell(*pressed_, &Component::OnMouseDrag);
  }
}

}  // namespace sv
