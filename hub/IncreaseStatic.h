#pragma once
#include "platform/core/Component.h"

namespace hub {

// Each time its object is shown, the canvas's next-level button moves on by one game.
class IncreaseStatic : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "IncreaseStatic";
  void OnEnable() override;
};

}  // namespace hub
