#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace archery {

// Turns the skill-level menu's camera with the dragged pointer.
class CameraScript : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CameraScript";
  float speedH = 2, speedV = 2;
  float yaw = 0, pitch = 0;
  void Update() override;
};

}  // namespace archery
