#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace hub {

// Swings its object's local rotation between two orientations and back.
class RotationPong : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RotationPong";
  float speed = 0;
  sv::Vector3 fromVector;  // Euler angles
  sv::Vector3 toVector;

  void Update() override;
};

}  // namespace hub
