#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Animator;
}

namespace suite {

class PanelManager;

// The shop: opened over a menu as a sub-panel of the scene's "MenuManager", closed the same way.
class ShopPanel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ShopPanel";
  static constexpr const char* kMenuManager = "MenuManager";
  static sv::Ref<ShopPanel> share;

  sv::Ref<PanelManager> _menuManager;
  sv::Ref<sv::Animator> _shopMenu;

  void Awake() override;
  void Return();

  const sv::MethodTable& Methods() const override;
};

}  // namespace suite
