#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace hub {

// Turns its object steadily: degrees per second about each local axis.
class RotationScript : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RotationScript";
  sv::Vector3 RotationSpeed;
  void Update() override;
};

}  // namespace hub
