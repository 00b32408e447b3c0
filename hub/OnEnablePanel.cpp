#include "hub/OnEnablePanel.h"

#include "hub/ChainProgress.h"
#include "hub/MainCanvasScript.h"

namespace hub {

// OnEnable comes only when the panel turns from hidden to shown, so a panel that is already
// showing counts nothing when a game activates it again.
void OnEnablePanel::OnEnable() {
  MainCanvasScript* canvas = MainCanvasScript::instance.get();
  if (!LevelComplete) {
    if (canvas) canvas->FailClick();
    return;
  }
  if (canvas) canvas->WinClick();
  ChainProgress::RaiseLevelNumber();
}

}  // namespace hub
