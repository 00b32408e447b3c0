#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace devscenes {

// Logs the primary mouse button going down, being held and coming up.
class ControlTest : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ControlTest";
  void Update() override;
};

}  // namespace devscenes
