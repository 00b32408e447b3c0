#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "sports/golf/GolfTypes.h"

namespace sv {
class Transform;
}

namespace golf {

// Keeps the camera where it stood from the ball when the ball was set, along the chosen axes.
class GolfCameraFollow : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GolfCameraFollow";
  static sv::Ref<GolfCameraFollow> instance;

  ActiveVectors activeVectors;
  sv::Ref<sv::Transform> followTarget;
  sv::Vector3 offset;
  sv::Vector3 changePos;

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void SetTarget(sv::Transform* target);
};

// Turns the camera about the vertical (nothing in the level calls it).
class GolfCameraRotation : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GolfCameraRotation";
  static sv::Ref<GolfCameraRotation> instance;

  float rotationSpeed = 0.2f;

  void Awake() override;
  void OnDestroy() override;
  void RotateCamera(float XaxisRotation);
};

}  // namespace golf
