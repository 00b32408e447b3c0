/*
 * Binds the game's pause to the layer's active state, so hiding the layer by any route ends the
 * pause.
 */
#include "basketball/arcade/Arcade_BSKPauseLayer.h"

#include "basketball/arcade/Arcade_BSKGameController.h"
#include "basketball/arcade/LayerKit.h"
#include "platform/core/GameObject.h"

namespace arcade {

void Arcade_BSKPauseLayer::OnEnable() { LayerKit::PauseGame(); }
void Arcade_BSKPauseLayer::OnDisable() { LayerKit::ResumeGame(); }

void Arcade_BSKPauseLayer::ContinueGame() {
  if (Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get()) {
    // Arcade_BSKPlayerController takes presses only in this status; time itself restarts through
    // OnDisable, set off by the deactivation below.
    stage->gameStatus = GameStatus::Status_Normal;
  }
  gameObject()->SetActive(false);
}

const sv::MethodTable& Arcade_BSKPauseLayer::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<Arcade_BSKPauseLayer>().Add(
      "ContinueGame", &Arcade_BSKPauseLayer::ContinueGame);
  return table;
}

}  // namespace arcade
