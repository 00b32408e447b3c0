#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class LevelUpMenu;
class ShellManager;

// The level-up screen with its reveal (glow, task lines, completion marks, reward, each step
// started when the one before has finished) and the team-manager dialog's template.
class LevelUpLayout {
 public:
  static constexpr const char* kTeamManager = "Shell/DialogTeamManager";
  static LevelUpMenu* Build(sv::Transform* parent, ShellManager& shell);
};

}  // namespace baseball
