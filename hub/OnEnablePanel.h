#pragma once
#include "platform/core/Component.h"

namespace hub {

// On the chain's result panels: showing the win panel counts the level.
class OnEnablePanel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "OnEnablePanel";
  bool LevelComplete = false;  // true on the win panel, false on the fail panel

  void OnEnable() override;
};

}  // namespace hub
