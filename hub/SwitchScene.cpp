/*
 * Loads the first game and sets the global time scale to 1, so that a slowed or held scale doesn't
 * carry over.
 */
#include "hub/SwitchScene.h"

#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"

namespace hub {

void SwitchScene::PlayGame() {
  sv::SceneManager::LoadScene(kFirstGameScene);
  sv::Time::SetTimeScale(1);
}

const sv::MethodTable& SwitchScene::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<SwitchScene>().Add("PlayGame", &SwitchScene::PlayGame);
  return table;
}

}  // namespace hub
