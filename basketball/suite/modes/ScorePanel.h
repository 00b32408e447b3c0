#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/time/Routine.h"

namespace sv {
class Text;
}

namespace suite {

class PanelManager;

// The classic match's score panel: who won and both scores, the higher one in the win colour;
// after `_delay` seconds it gives way to the result panel.
class ScorePanel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ScorePanel";
  static constexpr const char* kVictory = "VICTORY";
  static constexpr const char* kDefeat = "DEFEAT";

  sv::Ref<PanelManager> _menuManager;
  sv::Ref<sv::GameObject> _overPanel;
  sv::Ref<sv::Text> _title, _playerScore, _competitorScore;
  sv::Color _winColor{1, 0.85f, 0.3f};
  float _delay = 3;

  void OnEnable() override;
  void SetScore(int playerScore, int competitorScore);

 private:
  sv::Routine ShowOver();
};

}  // namespace suite
