/*
 * Keeps a camera at a fixed offset from a target, with a second component that turns it about the
 * vertical. SetTarget records the offset and LateUpdate applies it, one axis at a time.
 */
#include "sports/golf/GolfCameraFollow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "sports/golf/GolfSingleton.h"

namespace golf {

sv::Ref<GolfCameraFollow> GolfCameraFollow::instance;
sv::Ref<GolfCameraRotation> GolfCameraRotation::instance;

void GolfCameraFollow::Awake() {
  GolfSingleton::Take(instance, *this);
}

void GolfCameraFollow::OnDestroy() {
  GolfSingleton::Release(instance, *this);
}

void GolfCameraFollow::SetTarget(sv::Transform* target) {
  followTarget = target;
  if (!target) return;
  // Target minus camera, so LateUpdate subtracts it to get the camera back: a ball at (0, 0.1, 0)
  // seen from (0, 4.2, -3.6) stores (0, -4.1, 3.6).
  offset = target->position() - transform()->position();
  changePos = transform()->position();
}

void GolfCameraFollow::LateUpdate() {
  if (!followTarget) return;
  const sv::Vector3 goal = followTarget->position() - offset;
  // An axis that is switched off keeps the value changePos took in SetTarget.
  if (activeVectors.x) changePos.x = goal.x;
  if (activeVectors.y) changePos.y = goal.y;
  if (activeVectors.z) changePos.z = goal.z;
  transform()->SetPosition(changePos);
}

void GolfCameraRotation::Awake() {
  GolfSingleton::Take(instance, *this);
}

void GolfCameraRotation::OnDestroy() {
  GolfSingleton::Release(instance, *this);
}

void GolfCameraRotation::RotateCamera(float XaxisRotation) {
  transform()->Rotate(sv::Vector3::down(), -(rotationSpeed * XaxisRotation), sv::Space::World);
}

}  // namespace golf
