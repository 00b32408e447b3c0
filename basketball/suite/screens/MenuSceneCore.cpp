/*
 * Drives the menu scene by passing panels to a shared PanelManager. Start chooses the first panel
 * from the menu type kept in MainMenuManager; after that the buttons reach the Open methods by
 * name through the method table. Music, banner, ranking and exit go to singletons that are looked
 * up at each use and skipped when absent.
 */
#include "basketball/suite/screens/MenuSceneCore.h"

#include "basketball/suite/data/GameBMGController.h"
#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/MainMenuManager.h"
#include "basketball/suite/modes/PanelManager.h"
#include "platform/core/MethodTable.h"
#include "platform/input/Input.h"

namespace suite {

// Main is the fallback twice: when there is no MainMenuManager, and for a menu type with no branch
// below.
void MenuSceneCore::Start() {
  if (!_menuManager) return;
  const MenuType menu = MainMenuManager::share ? MainMenuManager::share->currentMenu : MenuType::Main;
  sv::GameObject* panel = _mainMenu.get();
  if (menu == MenuType::Missions) panel = _missionsMenu.get();
  if (menu == MenuType::CSMath) panel = _championshipsMenu.get();
  if (menu == MenuType::ClassicSelect) panel = _classicSelectMenu.get();
  // A menu this scene has no panel for opens the main menu.
  _menuManager->OpenPanel(panel ? panel : _mainMenu.get());
}

void MenuSceneCore::OnEnable() {
  if (GameBMGController* music = GameBMGController::share.get()) music->PlayOutGame();
  if (GameSDKManager* sdk = GameSDKManager::share.get()) sdk->ShowBanner(true);
}

// GetKeyDown is true only in the frame of the press, so holding the key asks for the exit once.
void MenuSceneCore::Update() {
  if (!sv::Input::GetKeyDown(sv::KeyCode::Escape)) return;
  if (GameSDKManager* sdk = GameSDKManager::share.get()) sdk->ExitGame();
}

void MenuSceneCore::gPlusRank() {
  if (GameSDKManager* sdk = GameSDKManager::share.get()) sdk->GoogleLB();
}

// A null panel is dropped before ButtonClick, so such a press has no effect at all. Start calls
// the manager directly because no button was pressed.
void MenuSceneCore::Open(sv::GameObject* panel) {
  if (!_menuManager || !panel) return;
  _menuManager->ButtonClick();
  _menuManager->OpenPanel(panel);
}

// Uses OpenSubPanel where the pages use OpenPanel, which is why it does not go through Open.
void MenuSceneCore::OpenShop() {
  if (!_menuManager) return;
  _menuManager->ButtonClick();
  _menuManager->OpenSubPanel(_shopMenu.get());
}

const sv::MethodTable& MenuSceneCore::Methods() const {
  using M = MenuSceneCore;
  // Built once, on the first call. These strings are what buttons refer to, such as "OpenMain"
  // from the missions page's BACK button, so renaming one breaks its buttons.
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("gPlusRank", &M::gPlusRank)
                                           .Add("OpenMain", &M::OpenMain)
                                           .Add("OpenSinglePlayer", &M::OpenSinglePlayer)
                                           .Add("OpenMissions", &M::OpenMissions)
                                           .Add("OpenShop", &M::OpenShop);
  return table;
}

}  // namespace suite
