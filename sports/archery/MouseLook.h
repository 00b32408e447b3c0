#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace archery {

// Turns the aim camera with the pointer: the yaw within 50 degrees either side of where it
// started, the pitch from 5 degrees down to 20 up.
class MouseLook : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MouseLook";
  enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 15;
  float sensitivityY = 15;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float rotationY = 0;
  sv::Vector3 initAngle;

  void Start() override;
  void Update() override;
};

}  // namespace archery
