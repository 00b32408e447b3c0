#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class ShellHeader;
class StatsAchievementsMenu;

// The achievements screen under the statistics tabs: a clipped, scrolling list, and the row
// templates it copies (collect-all, full and slim achievement rows, tier headers).
class AchievementsLayout {
 public:
  static StatsAchievementsMenu* Build(sv::Transform* parent);
  static void RegisterTemplates();
};

}  // namespace baseball
