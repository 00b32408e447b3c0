#pragma once
#include <string_view>

#include "basketball/suite/data/MenuType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

// Holds the menu that the menu scene opens first, across one load of it; the level chain also
// reads `currentscene` from the last instance that woke to find the scene after its game.
class MainMenuManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MainMenuManager";
  static sv::Ref<MainMenuManager> share;

  MenuType currentMenu = MenuType::Main;
  int currentscene = 0;

  void Awake() override;
  void Start() override;
  // Loads the build index `currentscene` + 2.
  void next();

  const sv::MethodTable& Methods() const override;
};

}  // namespace suite
