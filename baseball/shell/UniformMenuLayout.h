#pragma once
#include <string>

namespace sv {
class Transform;
}

namespace baseball {

class ShellHeader;
class TeamUniformMenu;
class TeamUpgradesMenu;

// The uniform and bat browser (mode tabs, the picture grid or the single picture between its
// arrows, the bat's bonuses and the buy, wear, current and lock buttons) and the coach
// upgrades list, with their templates. The team and the store tabs each have their own copy.
class UniformMenuLayout {
 public:
  static TeamUniformMenu* BuildUniforms(sv::Transform* parent, const std::string& name,
                                        ShellHeader* header, int tab);
  static TeamUpgradesMenu* BuildUpgrades(sv::Transform* parent, const std::string& name,
                                         ShellHeader* header, int tab);
  static void RegisterTemplates();
};

}  // namespace baseball
