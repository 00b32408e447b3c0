/*
 * A press records the object's screen depth and its offset from the pointer; while the button
 * stays down, the pointer's world position at that depth plus the offset gives the new x.
 */
#include "devscenes/VolleyballManage.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace devscenes {

sv::Vector3 VolleyballManage::PointerWorld() const {
  sv::Vector3 mouse = sv::Input::mousePosition();
  mouse.z = mZCoord;
  return sv::Camera::main()->ScreenToWorldPoint(mouse);
}

void VolleyballManage::Update() {
  if (!sv::Camera::main()) return;
  if (sv::Input::GetMouseButtonDown(0)) {
    // The depth has to be stored first, because PointerWorld reads it on the next line.
    mZCoord = sv::Camera::main()->WorldToScreenPoint(transform()->position()).z;
    mOffset = transform()->position() - PointerWorld();
  } else if (sv::Input::GetMouseButton(0)) {
    sv::Vector3 at = transform()->position();
    // Pressed at pointer x 2.5 with the object at 3, the offset is 0.5, so a pointer at 4 puts the
    // object at 4.5.
    at.x = PointerWorld().x + mOffset.x;
    transform()->SetPosition(at);
  }
}

}  // namespace devscenes
