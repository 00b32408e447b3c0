/*
 * Starts a one-shot timer that reveals the exit object, and loads the home scene when NextScene
 * runs. Invoke names its target by string, so that string has to match an entry in Methods.
 */
#include "hub/ballsort/SorterManager.h"

#include "hub/HomeScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace hub {

void SorterManager::Start() { Invoke("on", kOfferDelay); }

void SorterManager::on() {
  if (next) next->SetActive(true);
}

void SorterManager::NextScene() { sv::SceneManager::LoadScene(HomeScene::kBuildIndex); }

const sv::MethodTable& SorterManager::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<SorterManager>()
                                           .Add("on", &SorterManager::on)
                                           .Add("NextScene", &SorterManager::NextScene);
  return table;
}

}  // namespace hub
