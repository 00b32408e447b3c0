#include "sports/archery/CameraScript.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace archery {

void CameraScript::Update() {
  // The press itself moves the pointer from wherever it was: only a drag turns the camera.
  if (!sv::Input::GetMouseButton(0) || sv::Input::GetMouseButtonDown(0)) return;
  yaw += speedH * sv::Input::GetAxis("Mouse X");
  pitch -= speedV * sv::Input::GetAxis("Mouse Y");
  transform()->SetEulerAngles({pitch, yaw, 0});
}

}  // namespace archery
