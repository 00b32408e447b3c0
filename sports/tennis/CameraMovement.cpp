/*
 * Moves the match camera after its target each frame and layers zoom, shake and temporary targets
 * on top. These effects only change the height, the position, or the target and smoothness, and
 * LateUpdate eases the camera from wherever it then is toward its goal.
 */
#include "sports/tennis/CameraMovement.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"

namespace tennis {

void CameraMovement::LateUpdate() {
  if (!camTarget) return;
  sv::Transform& self = *transform();
  // Tilts at 40 degrees a second until 37 is reached: starting level, that takes a little over 0.9
  // seconds.
  if (tilt_ < 37) tilt_ += 40 * sv::Time::deltaTime();
  const sv::Vector3 target = camTarget->position();
  const sv::Vector3 goal{target.x, target.y + height, target.z - distance};
  const sv::Vector3 at = self.position();
  const float dt = sv::Time::deltaTime();
  const float inf = sv::Mathf::Infinity;
  // SmoothDamp keeps its current speed in velocity_, so that must last from frame to frame for the
  // motion to stay smooth.
  self.SetPosition({sv::Mathf::SmoothDamp(at.x, goal.x, velocity_.x, smoothness, inf, dt),
                    sv::Mathf::SmoothDamp(at.y, goal.y, velocity_.y, smoothness, inf, dt),
                    sv::Mathf::SmoothDamp(at.z, goal.z, velocity_.z, smoothness, inf, dt)});
  // The camera looks down the court toward +z; it turns with the target's sideways place.
  self.SetLocalEulerAngles({tilt_, target.x * rotationForce, 0});
}

void CameraMovement::Start() {
  const sv::Vector3 forward = transform()->forward();
  // The clamp guards asin against a forward.y that rounding has pushed just past 1, which would
  // give NaN.
  tilt_ = std::asin(std::clamp(-forward.y, -1.0f, 1.0f)) * sv::Mathf::Rad2Deg;
}

void CameraMovement::Zoom(bool zoomIn) {
  height = zoomIn ? height * zoomHeightMultiplier : height / zoomHeightMultiplier;
}

void CameraMovement::Shake(float duration, float amount) {
  StartCoroutine(Shaking(duration, amount));
}

sv::Routine CameraMovement::Shaking(float duration, float amount) {
  for (float passed = 0; passed < duration; passed += sv::Time::deltaTime()) {
    // The offsets are not taken back here; the smoothing in LateUpdate draws the camera home.
    transform()->SetPosition(transform()->position() + sv::Vector3{sv::Random::Range(-1.0f, 1.0f),
                                                                   sv::Random::Range(-1.0f, 1.0f),
                                                                   sv::Random::Range(-1.0f, 1.0f)} *
                                                           amount);
    co_await sv::WaitForEndOfFrame();
  }
}

void CameraMovement::SwitchTargetTemp(sv::Transform* newTarget, float duration, float smooth) {
  StartCoroutine(Switching(newTarget, duration, smooth));
}

// Switches started while one runs nest: the last one decides the temporary target, and the
// camera goes back to the target it had before the first once the last has run out.
sv::Routine CameraMovement::Switching(sv::Ref<sv::Transform> newTarget, float duration,
                                      float smooth) {
  if (switches_++ == 0) {
    keptTarget_ = camTarget;
    keptSmoothness_ = smoothness;
  }
  const int mine = ++switchId_;
  camTarget = newTarget;
  smoothness = smooth;
  co_await sv::WaitForSeconds(duration);
  // Only the last switch to finish restores the target. If a 2 second switch starts inside a 5
  // second one, the count drops to 1, then to 0 when the longer one ends.
  if (--switches_ == 0) camTarget = keptTarget_;
  // The way back to the old target begins at the temporary smoothness.
  co_await sv::WaitForSeconds(1);
  if (switches_ == 0 && mine == switchId_) smoothness = keptSmoothness_;
}

}  // namespace tennis
