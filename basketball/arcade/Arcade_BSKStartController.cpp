/*
 * Marks the assigned object to survive scene changes, then loads the start scene from a coroutine
 * after a short wait. The marking must come before that load, which would otherwise destroy the
 * object.
 */
#include "basketball/arcade/Arcade_BSKStartController.h"

#include "basketball/arcade/ArcadeShell.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace arcade {

void Arcade_BSKStartController::Start() {
  if (gameController) DontDestroyOnLoad(gameController.get());
  StartCoroutine(Boot());
}

sv::Routine Arcade_BSKStartController::Boot() {
  co_await sv::WaitForSeconds(kWait);
  sv::SceneManager::LoadScene(ArcadeShell::kStartScene);
}

}  // namespace arcade
