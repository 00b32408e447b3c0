/*
 * Holds the object under the pointer by turning its screen position back into a world point each
 * frame.
 */
#include "hub/scene/Movement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace hub {

void Movement::Start() {
  if (sv::Camera* camera = sv::Camera::main()) {
    depth_ = camera->WorldToScreenPoint(transform()->position()).z;
  }
}

void Movement::Update() {
  if (sv::Input::GetMouseButtonDown(0) && Icon) {
    Icon->SetActive(true);
    // The icon is hidden by name after 0.3 seconds, so this string must match the one registered
    // in Methods.
    Invoke("iconOff", kIconTime);
  }
  sv::Camera* camera = sv::Camera::main();
  if (!camera) return;
  sv::Vector3 pointer = sv::Input::mousePosition();
  // The depth measured in Start replaces the pointer's z, which keeps the object's distance from
  // the camera constant.
  pointer.z = depth_;
  transform()->SetPosition(camera->ScreenToWorldPoint(pointer));
}

void Movement::iconOff() {
  if (Icon) Icon->SetActive(false);
}

const sv::MethodTable& Movement::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<Movement>().Add("iconOff", &Movement::iconOff);
  return table;
}

}  // namespace hub
