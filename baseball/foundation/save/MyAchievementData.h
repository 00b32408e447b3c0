#pragma once
#include <vector>

#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

// Achievement grades: per achievement the grade reached (0 none .. 3 gold) and the highest
// grade whose reward was collected.
class MyAchievementData {
 public:
  static constexpr int AchievementCount = 32;

  std::vector<int> lockNum = std::vector<int>(AchievementCount);
  std::vector<int> collcetNum = std::vector<int>(AchievementCount);

  // Achievements of the achievement table whose reached grade is not yet collected.
  int GetCollcetNum() const;

  static const MemberList<MyAchievementData>& Members();
};

}  // namespace baseball
