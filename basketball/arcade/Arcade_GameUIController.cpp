#include "basketball/arcade/Arcade_GameUIController.h"

#include "basketball/arcade/Arcade_BSKGameController.h"
#include "basketball/arcade/LayerKit.h"
#include "platform/core/GameObject.h"

namespace arcade {

// Only play can pause: a pause during the count-down or after the result would hand the
// thrower back to the player when it ends.
void Arcade_GameUIController::PauseBtnCallback() {
  Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get();
  if (!stage || stage->gameStatus != GameStatus::Status_Normal) return;
  LayerKit::Click();
  if (pauseLayer) pauseLayer->SetActive(true);
  stage->gameStatus = GameStatus::Status_Pause;
}

void Arcade_GameUIController::resume() {
  LayerKit::ResumeGame();
  if (pauseLayer) pauseLayer->SetActive(false);
  if (Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get()) {
    stage->gameStatus = GameStatus::Status_Normal;
  }
}

const sv::MethodTable& Arcade_GameUIController::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<Arcade_GameUIController>()
          .Add("PauseBtnCallback", &Arcade_GameUIController::PauseBtnCallback)
          .Add("resume", &Arcade_GameUIController::resume);
  return table;
}

}  // namespace arcade
