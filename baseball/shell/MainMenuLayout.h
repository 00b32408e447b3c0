#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class MainMenu;
class ShellManager;
class TutorialsManager;

// The main menu's screen: the level badge, the play button, the row of career features, the
// side-menu button and the video button.
class MainMenuLayout {
 public:
  static MainMenu* Build(sv::Transform* parent, ShellManager& shell, TutorialsManager& tutorials);
};

}  // namespace baseball
