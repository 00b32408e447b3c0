#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class KickMenu;
class ShellManager;
class TutorialsManager;

// The play menu's screen: four cards (quick game, season, cup, batting challenge), each with
// its start or resume button and, for the locked modes, a lock over it.
class KickMenuLayout {
 public:
  static KickMenu* Build(sv::Transform* parent, ShellManager& shell, TutorialsManager& tutorials);
};

}  // namespace baseball
