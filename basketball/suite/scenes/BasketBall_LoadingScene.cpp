/*
 * Loads the next scene in the background while Update counts a percentage towards the load's
 * progress. Both share `async`: loadScene creates it with activation held back, and either Update
 * at 100 or LoadingOver releases it. A second component switches on a list of objects at its
 * start.
 */
#include "basketball/suite/scenes/BasketBall_LoadingScene.h"

#include <string>

#include "basketball/suite/data/GameBMGController.h"
#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/GameSceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/ui/Text.h"

namespace suite {

void BasketBall_LoadingScene::Start() {
  if (GameSDKManager* sdk = GameSDKManager::share.get()) sdk->ShowBanner(false);
  if (GameBMGController* music = GameBMGController::share.get()) music->PlayInGame();
  _nowprocess = 0;
  SetLoadingPercentage(0);
  StartCoroutine(loadScene());
}

sv::Routine BasketBall_LoadingScene::loadScene() {
  GameSceneManager* scenes = GameSceneManager::share.get();
  if (!scenes || !sv::SceneManager::Find(scenes->NextScene())) {
    sv::Debug::LogError("Suite loading scene: nothing to load (\"" +
                        (scenes ? scenes->NextScene() : std::string()) + "\")");
    // `async` stays null, so Update does nothing and the label remains at 0%.
    co_return;
  }
  async = sv::SceneManager::LoadSceneAsync(scenes->NextScene());
  async->allowSceneActivation = false;
  co_await sv::WaitForLoad(async);
}

void BasketBall_LoadingScene::Update() {
  if (!async) return;
  // While activation is held back, progress counts as complete from 0.9; below that, 0.5 gives a
  // target of 50.
  const int target = async->progress >= 0.9f ? 100 : static_cast<int>(async->progress * 100);
  if (_nowprocess < target) ++_nowprocess;
  SetLoadingPercentage(_nowprocess);
  if (_nowprocess == 100 && !_isOver) async->allowSceneActivation = true;
}

void BasketBall_LoadingScene::SetLoadingPercentage(int percent) {
  if (processText) processText->SetText(std::to_string(percent) + "%");
}

void BasketBall_LoadingScene::LoadingOver() {
  // Keeps Update from releasing the scene; Over does so itself, without waiting for the count to
  // reach 100.
  _isOver = true;
  StartCoroutine(Over());
}

sv::Routine BasketBall_LoadingScene::Over() {
  if (!async) co_return;
  async->allowSceneActivation = true;
  co_await sv::WaitForLoad(async);
}

const sv::MethodTable& BasketBall_LoadingScene::Methods() const {
  using M = BasketBall_LoadingScene;
  static const sv::MethodTable table = sv::MethodTable::Of<M>().Add("LoadingOver", &M::LoadingOver);
  return table;
}

void SceneLoadingCore::Start() { StartCoroutine(SwitchOn()); }

sv::Routine SceneLoadingCore::SwitchOn() {
  for (sv::Ref<sv::GameObject>& object : Objects) {
    if (object) object->SetActive(true);
    // Empty entries count too, so a first run ends with the size of the list.
    ++load_index;
  }
  co_await sv::NextFrame();
}

}  // namespace suite
