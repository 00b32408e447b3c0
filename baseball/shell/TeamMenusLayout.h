#pragma once
#include <utility>

namespace sv {
class Transform;
}

namespace baseball {

class ShellHeader;
class ShellManager;
class TeamBattersMenu;
class TeamPitchersMenu;

// The roster screens: the batter and pitcher lists under the team header's first two tabs,
// their player and title rows, the swap dialog and the player card. Building them also points
// the manager at the two dialogs.
class TeamMenusLayout {
 public:
  static constexpr const char* kRosterItem = "Shell/TeamRosterItem";
  static constexpr const char* kRosterTitle = "Shell/TeamRosterTitle";
  static constexpr const char* kSwapItem = "Shell/PlayerSwapItem";
  static constexpr const char* kSwapPlayer = "Shell/DialogSwapPlayer";
  static constexpr const char* kPlayerInfo = "Shell/DialogPlayerInfo";
  static constexpr const char* kStatCell = "Shell/PlayerInfoCell";

  static std::pair<TeamBattersMenu*, TeamPitchersMenu*> Build(sv::Transform* parent,
                                                              ShellManager& shell,
                                                              ShellHeader* header);
};

}  // namespace baseball
