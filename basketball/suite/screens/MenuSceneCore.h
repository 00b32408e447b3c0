#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

class PanelManager;

// The menu scene: opens the menu asked for when the scene was loaded, plays the menu music and
// asks for the banner; the back key leaves the game.
class MenuSceneCore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MenuSceneCore";

  sv::Ref<PanelManager> _menuManager;
  sv::Ref<sv::GameObject> _mainMenu, _championshipsMenu, _missionsMenu, _classicSelectMenu;
  sv::Ref<sv::GameObject> _singlePlayerMenu, _shopMenu;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void gPlusRank();
  // The main menu's buttons and the pages' way back.
  void OpenMain() { Open(_mainMenu.get()); }
  void OpenSinglePlayer() { Open(_singlePlayerMenu.get()); }
  void OpenMissions() { Open(_missionsMenu.get()); }
  void OpenShop();

  const sv::MethodTable& Methods() const override;

 private:
  void Open(sv::GameObject* panel);
};

// The main menu's own component; it does nothing.
class MainMenuCore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MainMenuCore";
};

}  // namespace suite
