/*
 * Shows the result of a finished single-player game and leads on from it. Enabling the screen
 * takes the running controller, works out whether the score is a best, fills the texts and starts
 * MoveIn, which reveals the tag a frame later. The buttons then go to the menu, restart through
 * the same controller or load another scene.
 */
#include "basketball/suite/screens/SingleGameOverUIManager.h"

#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/SingleModelController.h"
#include "basketball/suite/screens/CourtHud.h"
#include "basketball/suite/screens/MoneyBarCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace suite {

void SingleGameOverUIManager::OnEnable() {
  // Empty when there is no controller or it is of another kind; the figures then stay as they were
  // and Replay does nothing.
  _controller = dynamic_cast<SingleModelController*>(GameController::share.get());
  // Hidden first, so a tag from an earlier game cannot show before MoveEnd decides.
  if (_highScoreTag) _highScoreTag->SetActive(false);
  const GlobalData* data = GlobalData::share.get();
  if (!_controller || !data) return;
  // A score of 0 never counts as a best, even against a record of 0. With a record of 12, a score
  // of 12 earns the tag and 11 does not.
  const int score = _controller->GetScore();
  // The controller books a new best before this shows, so a new best counts too.
  _isHighScore = score != 0 && score >= data->GetSingleRecord(_controller->_singleType);
  SingleStats::Fill(_infoTexts, *_controller);
  if (_rewardText) _rewardText->SetText(MoneyBarCore::N0(_controller->GetReward()));
  if (GameSDKManager* sdk = GameSDKManager::share.get()) sdk->ShowPauseInterstitial(2);
  StartCoroutine(MoveIn());
}

// The screen has no entrance of its own to wait for: the tag follows on the next frame.
sv::Routine SingleGameOverUIManager::MoveIn() {
  co_await sv::NextFrame();
  MoveEnd();
}

// Can also be called by name through the method table; it only copies the flag, so a repeated call
// changes nothing.
void SingleGameOverUIManager::MoveEnd() {
  if (_highScoreTag) _highScoreTag->SetActive(_isHighScore);
}

void SingleGameOverUIManager::Home() { CourtHud::BackToMenu(); }

void SingleGameOverUIManager::Replay() {
  if (_controller) _controller->StartGame();
}

void SingleGameOverUIManager::NextLevel() {
  // Put back to normal speed before loading, so a changed time scale does not carry over.
  sv::Time::SetTimeScale(1);
  sv::SceneManager::LoadScene(currentscene + 2);
}

const sv::MethodTable& SingleGameOverUIManager::Methods() const {
  using M = SingleGameOverUIManager;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("Home", &M::Home)
                                           .Add("Replay", &M::Replay)
                                           .Add("NextLevel", &M::NextLevel)
                                           .Add("MoveEnd", &M::MoveEnd);
  return table;
}

}  // namespace suite
