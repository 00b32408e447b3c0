/*
 * Gives a head-to-head match controller the court's labels, panels and images. Awake publishes the
 * HUD and registers a callback that calls Wire on the HUD current when it runs. Wire sets the
 * pieces common to matches first, then those only a championship has.
 */
#include "basketball/suite/screens/MatchHud.h"

#include "basketball/suite/modes/MultiModelController.h"
#include "basketball/suite/modes/ScreenWiring.h"
#include "basketball/suite/screens/CSGameOverLayer.h"
#include "basketball/suite/screens/CSRoundPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace suite {
namespace {

// The labels and bar of a side; its shooter is the controller's own.
void Take(GamePlayer& side, const GamePlayer& from) {
  // Copied field by field because assigning the whole GamePlayer would also overwrite the shooter
  // the controller has set.
  side.nameText = from.nameText;
  side.scoreText = from.scoreText;
  side.energyBar = from.energyBar;
}

}  // namespace

sv::Ref<MatchHud> MatchHud::share;

void MatchHud::Awake() {
  share = this;
  ScreenWiring<MultiModelController>::Set([](MultiModelController& c) {
    if (MatchHud* hud = share.get()) hud->Wire(c);
  });
}

void MatchHud::Wire(MultiModelController& c) {
  Take(c._player, player);
  Take(c._competitor, competitor);
  c._menuManager = menuManager;
  c._mainMenu = mainMenu;
  c._waitingPanel = waitingPanel;
  c._scorePanel = scorePanel;
  c._timeText = timeText;
  c._timeImage = timeImage;
  c._countDownText = countDownText;
  c._playerPlusScore = playerPlusScore;
  c._competitorPlusScore = competitorPlusScore;
  c._bonusActiveTip = bonusActiveTip;
  c._bonusGetTip = bonusGetTip;
  // A match of another kind stops here, leaving the cups and the set and result screens untouched.
  auto* championship = dynamic_cast<ChampionshipsController*>(&c);
  if (!championship) return;
  // The set cups show only in a championship.
  for (const auto* cups : {&playerCups, &competitorCups}) {
    // Switches on the parent holding the cups, found through the first one; a side whose first
    // slot is empty is skipped.
    if (const sv::Image* first = (*cups)[0].get()) first->transform()->parent()->gameObject()->SetActive(true);
  }
  championship->_overPanel = overPanel;
  championship->_roundPanel = roundPanel;
  championship->_roundText = roundText;
  championship->_playerCups = playerCups;
  championship->_competitorCups = competitorCups;
  championship->_actionCup = actionCup;
  // These screens also need the reverse link, from screen to controller.
  if (roundScreen) roundScreen->_controller = championship;
  if (overScreen) overScreen->_controller = championship;
}

}  // namespace suite
