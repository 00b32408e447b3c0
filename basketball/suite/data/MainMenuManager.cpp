#include "basketball/suite/data/MainMenuManager.h"

#include "platform/core/MethodTable.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"

namespace suite {

sv::Ref<MainMenuManager> MainMenuManager::share;

// A later instance takes over the menu already asked for, so a second one cannot lose it.
void MainMenuManager::Awake() {
  if (MainMenuManager* before = share.get()) currentMenu = before->currentMenu;
  share = this;
}

void MainMenuManager::Start() { sv::Physics::SetGravity({0, -9.81f, 0}); }

void MainMenuManager::next() { sv::SceneManager::LoadScene(currentscene + 2); }

const sv::MethodTable& MainMenuManager::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<MainMenuManager>().Add("next", &MainMenuManager::next);
  return table;
}

}  // namespace suite
