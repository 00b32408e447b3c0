#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace suite {

// The pause panel of a match whose clock must not stop: while it shows the game counts as
// paused (no shots) but time runs on.
class PausePanel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PausePanel";

  void OnEnable() override;
  void Resume();
  void Quit();
  // Leaves the championship for good, then the menu.
  void QuitChampionShips();

  const sv::MethodTable& Methods() const override;
};

}  // namespace suite
