#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace suite {

// The header of a single-player game: the clock for the timed modes, the target and the clock
// in the challenge, the balls otherwise, and the player's name.
class SingleMainMenu : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SingleMainMenu";

  sv::Ref<sv::GameObject> _timePanel, _ballPanel, _targetPanel;
  sv::Ref<sv::Text> _playerName;

  void Start() override;
};

}  // namespace suite
