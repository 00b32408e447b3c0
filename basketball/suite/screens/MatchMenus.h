#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Transform;
}

namespace suite {

class MenuSceneCore;
class PanelManager;

// The main menu's way into the head-to-head matches: the classic and championship court lists.
class MatchMenuLinks : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MatchMenuLinks";

  sv::Ref<PanelManager> _menuManager;
  sv::Ref<sv::GameObject> _mainMenu, _classicSelect, _championshipSelect;

  void OpenClassic() { Open(_classicSelect.get()); }
  void OpenChampionship() { Open(_championshipSelect.get()); }
  void OpenMain() { Open(_mainMenu.get()); }

  const sv::MethodTable& Methods() const override;

 private:
  void Open(sv::GameObject* panel);
};

// The menu scene's head-to-head screens: the two buttons on the main menu, the classic and
// championship court cards, the classic opponent search, the championship search and bracket.
class MatchMenus {
 public:
  static constexpr const char* kCardTemplate = "SuiteCourtCard";

  // After the main menu and the shop are made; sets the menu's classic and championship panels.
  static void Build(sv::Transform& canvas, MenuSceneCore& menu);
};

}  // namespace suite
