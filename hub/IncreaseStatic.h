#pragma once
#include "platform/core/Component.h"

namespace hub {

// Each time its object is shown, the canvas's next-level button moves on by one game.
class IncreaseStatic : public sv::Component {
 public:
  void OnEnable() override;
};

}  // namespace hub
