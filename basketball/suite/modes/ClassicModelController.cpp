#include "basketball/suite/modes/ClassicModelController.h"

#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/ScorePanel.h"
#include "platform/core/GameObject.h"

namespace suite {

void ClassicModelController::Start() {
  MultiModelController::Start();
  if (const GlobalData* data = GlobalData::share.get()) _gameTime = data->GetCurrentClassicGameTime();
  InitData();
  Play();
}

// The fee was paid when the court was chosen; only a win brings the prize.
void ClassicModelController::OnGameOver() {
  _isPlayerWin = _player.Score() > _competitor.Score();
  GlobalData* data = GlobalData::share.get();
  if (_isPlayerWin && data) data->AddUserMoney(MoneyType::Coin, data->GetClassicPrize(data->GameSceneID() - 1));
  if (_scorePanel) {
    if (ScorePanel* panel = _scorePanel->GetComponent<ScorePanel>()) panel->SetScore(_player.Score(), _competitor.Score());
  }
  OpenPanel(_scorePanel.get());
}

}  // namespace suite
