/*
 * Loads the scene two build indices past `currentscene`, 13 by default, and holds the static
 * reference through which the live instance is reached.
 */
#include "sports/soccer/MainMenuManager.h"

#include "platform/core/SceneManager.h"

namespace soccer {

sv::Ref<MainMenuManager> MainMenuManager::share;

void MainMenuManager::next() { sv::SceneManager::LoadScene(currentscene + 2); }

const sv::MethodTable& MainMenuManager::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<MainMenuManager>().Add("next", &MainMenuManager::next);
  return table;
}

}  // namespace soccer
