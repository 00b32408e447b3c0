#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

namespace sv {
class Transform;
}

namespace tennis {

// The match camera: it follows its target from behind and above, tilting down into place and
// turning a little with the target's sideways place; it zooms by its height, shakes, and
// looks at another point for a while. Off until the first shot of the match.
class CameraMovement : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CameraMovement";

  sv::Ref<sv::Transform> camTarget;
  float height = 3;
  float distance = 4;
  float smoothness = 0.3f;
  float rotationForce = 2;
  float zoomHeightMultiplier = 0.8f;

  void Zoom(bool zoomIn);
  void Shake(float duration, float amount);
  void SwitchTargetTemp(sv::Transform* newTarget, float duration, float smooth);

  void Start() override;
  void LateUpdate() override;

 private:
  sv::Routine Shaking(float duration, float amount);
  sv::Routine Switching(sv::Ref<sv::Transform> newTarget, float duration, float smooth);

  sv::Vector3 velocity_;
  float tilt_ = 0;  // degrees down from the horizon
  int switches_ = 0;  // temporary targets running
  int switchId_ = 0;
  sv::Ref<sv::Transform> keptTarget_;
  float keptSmoothness_ = 0;
};

}  // namespace tennis
