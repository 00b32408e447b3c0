/*
 * Pauses the online match when the panel is enabled and offers the ways out: resume play, go back
 * to the main menu, or drop the championship first.
 */
#include "basketball/suite/screens/PausePanel.h"

#include "basketball/suite/data/GameController.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/CSMatchCore.h"
#include "basketball/suite/screens/CourtHud.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"

namespace suite {

void PausePanel::OnEnable() {
  if (GameController* c = GameController::share.get()) c->OnlinePause();
}

void PausePanel::Resume() {
  // The class has no OnDisable, so hiding the panel by other means does not resume the game.
  if (GameController* c = GameController::share.get()) c->OnlineResume();
  gameObject()->SetActive(false);
}

void PausePanel::Quit() { CourtHud::BackToMenu(MenuType::Main); }

void PausePanel::QuitChampionShips() {
  // The championship is removed before leaving for the menu, and only while the global data
  // exists.
  if (GlobalData::share) CSMatchCore::Remove();
  Quit();
}

const sv::MethodTable& PausePanel::Methods() const {
  using M = PausePanel;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("Resume", &M::Resume)
                                           .Add("Quit", &M::Quit)
                                           .Add("QuitChampionShips", &M::QuitChampionShips);
  return table;
}

}  // namespace suite
