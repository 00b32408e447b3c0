#pragma once
#include "platform/core/Component.h"

namespace hub {

// The home scene's play button: starts the chain at its first game.
class SwitchScene : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SwitchScene";
  static constexpr int kFirstGameScene = 1;

  void PlayGame();
  const sv::MethodTable& Methods() const override;
};

}  // namespace hub
