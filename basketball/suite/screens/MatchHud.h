#pragma once
#include <array>
#include <string_view>

#include "basketball/suite/court/GamePlayer.h"
#include "basketball/suite/modes/ChampionshipsController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

class CSGameOverLayer;
class CSRoundPanel;
class MultiModelController;
class PanelManager;
class PlusScoreText;

// A court's screen pieces for a head-to-head match: each side's name, score and energy, the
// clock, the count-down, the points pop-ups, the waiting panel, the classic score and result
// panels, the set panel, cups and result layer of a championship. The match controller the
// court creates takes them from here when it starts.
class MatchHud : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MatchHud";
  static sv::Ref<MatchHud> share;

  // The scores, names and energy bars of both sides (no shooters).
  GamePlayer player, competitor;
  sv::Ref<PanelManager> menuManager;
  sv::Ref<sv::GameObject> mainMenu, waitingPanel, scorePanel, overPanel, roundPanel;
  sv::Ref<sv::Text> timeText, countDownText, roundText;
  sv::Ref<sv::Image> timeImage, actionCup;
  std::array<sv::Ref<sv::Image>, ChampionshipsController::kSets> playerCups, competitorCups;
  sv::Ref<PlusScoreText> playerPlusScore, competitorPlusScore;
  sv::Ref<sv::GameObject> bonusActiveTip, bonusGetTip;
  sv::Ref<CSRoundPanel> roundScreen;
  sv::Ref<CSGameOverLayer> overScreen;

  void Awake() override;
  void Wire(MultiModelController& controller);
};

}  // namespace suite
