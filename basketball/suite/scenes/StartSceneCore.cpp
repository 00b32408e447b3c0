/*
 * Chooses the first destination once the start scene runs: the tutorial court or the main menu.
 */
#include "basketball/suite/scenes/StartSceneCore.h"

#include "basketball/suite/data/GameSceneManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/NewGuideController.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"

namespace suite {

void StartSceneCore::Start() {
  if (_globalData) sv::Object::DontDestroyOnLoad(_globalData.get());
  GameSceneManager* scenes = GameSceneManager::share.get();
  if (!scenes) return;
  // A missing key reads as 1, so a player with nothing stored gets the tutorial.
  if (sv::Prefs::GetInt(NewGuideController::kGuideKey, 1) != 1) {
    scenes->GotoMainMenuScene(MenuType::Main);
    return;
  }
  // Set before loading, because the court reads the play model while it is being built.
  if (GlobalData* data = GlobalData::share.get()) data->_playModel = ControllerMode::NewGuide;
  scenes->Loading(kTutorialCourt);
}

}  // namespace suite
