#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace arcade {

// The pause layer: the game's time stops while it shows and runs again at the arcade's pace
// when it hides.
class Arcade_BSKPauseLayer : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKPauseLayer";

  void OnEnable() override;
  void OnDisable() override;
  // The continue button: play goes on.
  void ContinueGame();

  const sv::MethodTable& Methods() const override;
};

}  // namespace arcade
