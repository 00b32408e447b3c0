#include "sports/archery/MouseLook.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "sports/archery/ScoresManager.h"

namespace archery {
namespace {

// An angle as read back from a rotation (0..360) in the range around `around`.
float Near(float angle, float around) {
  while (angle - around > 180) angle -= 360;
  while (angle - around < -180) angle += 360;
  return angle;
}

}  // namespace

void MouseLook::Start() {
  initAngle = transform()->localEulerAngles();
  if (auto* body = GetComponent<sv::Rigidbody>()) body->SetConstraints(sv::RigidbodyConstraints::FreezeRotation);
  minimumX = initAngle.y - 50;
  maximumX = initAngle.y + 50;
  minimumY = Near(initAngle.x, 0) - 5;
  maximumY = Near(initAngle.x, 0) + 20;
}

// The pointer turns the view only as a finger moves on the screen: the jump to where a touch
// lands is no movement.
void MouseLook::Update() {
  const bool moving = sv::Input::GetMouseButton(0) && !sv::Input::GetMouseButtonDown(0);
  const float dx = moving ? sv::Input::GetAxis("Mouse X") : 0;
  const float dy = moving ? sv::Input::GetAxis("Mouse Y") : 0;
  const float current = Near(transform()->localEulerAngles().y, initAngle.y);
  const float yaw = std::clamp(current + dx * sensitivityX, minimumX, maximumX);
  rotationY = std::clamp(rotationY + dy * sensitivityY, minimumY, maximumY);
  if (ScoresManager::isGameOver || ScoresManager::isPaused) return;
  transform()->SetLocalEulerAngles({-rotationY, yaw, 0});
}

}  // namespace archery
