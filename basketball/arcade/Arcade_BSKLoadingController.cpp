/*
 * Waits kWait seconds in a coroutine, then requests the game scene asynchronously and stays
 * suspended on that load.
 */
#include "basketball/arcade/Arcade_BSKLoadingController.h"

#include "basketball/arcade/ArcadeShell.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"

namespace arcade {

void Arcade_BSKLoadingController::Start() {
  sv::Debug::Log("======Start Loading======");
  StartCoroutine(LoadingScene());
}

sv::Routine Arcade_BSKLoadingController::LoadingScene() {
  co_await sv::WaitForSeconds(kWait);
  std::shared_ptr<sv::AsyncOperation> load = sv::SceneManager::LoadSceneAsync(ArcadeShell::kGameScene);
  // Written as soon as the load has been requested; the wait for it follows.
  sv::Debug::Log("======End Loading======");
  co_await sv::WaitForLoad(load);
}

}  // namespace arcade
