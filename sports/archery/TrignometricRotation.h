#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace archery {

// Rocks a prop about how it starts: on each of its local Euler angles a sine of the scene's
// time with its own amplitude (degrees) and angular frequency.
class TrignometricRotation : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TrignometricRotation";
  sv::Vector3 RotationLimit, RotationFrequency, StartRotation, FinalPosition;
  void Start() override;
  void Update() override;

 private:
  float loaded_ = 0;  // when the scene started
};

}  // namespace archery
