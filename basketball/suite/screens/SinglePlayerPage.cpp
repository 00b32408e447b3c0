/*
 * Lists the best scores of the single-player modes and starts the chosen one. A button's method
 * calls GotoScene, which records the mode and court in the shared data and calls Enter; by default
 * that loads the court through the scene manager. A subclass can override Enter to go elsewhere
 * with the same choice.
 */
#include "basketball/suite/screens/SinglePlayerPage.h"

#include <algorithm>
#include <string>

#include "basketball/suite/data/GameSceneManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/missions/TaskManager.h"
#include "basketball/suite/screens/CourtHud.h"
#include "platform/core/MethodTable.h"
#include "platform/ui/Text.h"

namespace suite {

void SinglePlayerPage::OnEnable() {
  const GlobalData* data = GlobalData::share.get();
  if (!data) return;
  // The index is the mode's number, so the texts must stand in SingleType order.
  for (int i = 0; i < kModes; ++i) {
    if (records[i]) records[i]->SetText(std::to_string(data->GetSingleRecord(static_cast<SingleType>(i))));
  }
}

int SinglePlayerPage::CourtOf(SingleType type) {
  // Mode 0 plays on court 1 and mode 4 on court 5; with five courts, mode 5 is held at 4 and also
  // gets court 5.
  return std::clamp(static_cast<int>(type), 0, SceneNames::kCourts - 1) + 1;
}

void SinglePlayerPage::GotoScene(SingleType type) {
  GlobalData* data = GlobalData::share.get();
  if (!data) return;
  // Drops a mission chosen earlier in TaskPanel, so a game started here is not tied to it.
  TaskManager::SetCurrent(std::nullopt);
  data->_playModel = ControllerMode::Single;
  data->_singleType = type;
  data->_gameSceneId = CourtOf(type);
  // Called after the shared data is set, since Enter is given only the court number.
  Enter(data->_gameSceneId);
}

void SinglePlayerPage::Enter(int court) { LoadCourt(court); }

void SinglePlayerPage::LoadCourt(int court) {
  GameSceneManager* scenes = GameSceneManager::share.get();
  // Leaves before the return scene is changed when nothing can load the court.
  if (!scenes) return;
  CourtHud::menuScene = SceneNames::kMenuScene;
  scenes->Loading(SceneNames::Court(court));
}

const sv::MethodTable& SinglePlayerPage::Methods() const {
  using M = SinglePlayerPage;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("PlayChallenge", &M::PlayChallenge)
                                           .Add("PlayArcade", &M::PlayArcade)
                                           .Add("PlayTimeAttack", &M::PlayTimeAttack)
                                           .Add("PlayNotMiss", &M::PlayNotMiss)
                                           .Add("PlayFreeThrow", &M::PlayFreeThrow)
                                           .Add("PlayThreePoint", &M::PlayThreePoint);
  return table;
}

}  // namespace suite
