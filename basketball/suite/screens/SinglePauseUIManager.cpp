/*
 * Pauses a single-player game while its screen is up and shows the figures so far. All three
 * buttons go through Close, which resumes the game and puts the screen away; Home and Replay then
 * take their own step.
 */
#include "basketball/suite/screens/SinglePauseUIManager.h"

#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/modes/SingleModelController.h"
#include "basketball/suite/screens/CourtHud.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"

namespace suite {
namespace {

// Null when no game runs or the controller is of another kind; OnEnable then neither pauses nor
// fills anything.
SingleModelController* Running() { return dynamic_cast<SingleModelController*>(GameController::share.get()); }

}  // namespace

void SinglePauseUIManager::OnEnable() {
  SingleModelController* c = Running();
  if (!c) return;
  SingleStats::Fill(_infoTexts, *c);
  c->Pause();
  if (GameSDKManager* sdk = GameSDKManager::share.get()) sdk->ShowPauseInterstitial(0);
}

void SinglePauseUIManager::Close() {
  if (GameController* c = GameController::share.get()) c->Resume();
  // A manager that opened the screen also has to close it; without one the object is simply
  // switched off.
  if (_menuManager) {
    _menuManager->CloseSubPanel(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}

void SinglePauseUIManager::Home() {
  // Resumes first, so the pause is lifted before the game is left.
  Close();
  CourtHud::BackToMenu();
}

void SinglePauseUIManager::Replay() {
  Close();
  if (GameController* c = GameController::share.get()) c->StartGame();
}

void SinglePauseUIManager::Continue() { Close(); }

const sv::MethodTable& SinglePauseUIManager::Methods() const {
  using M = SinglePauseUIManager;
  static const sv::MethodTable table =
      sv::MethodTable::Of<M>().Add("Home", &M::Home).Add("Replay", &M::Replay).Add("Continue", &M::Continue);
  return table;
}

}  // namespace suite
