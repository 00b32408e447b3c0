/*
 * Counts achievements with an uncollected grade and lists the saved members.
 */
#include "baseball/foundation/save/MyAchievementData.h"

#include <algorithm>

#include "baseball/foundation/save/RecordCodec.h"
#include "baseball/foundation/tables/DataTables.h"

namespace baseball {

int MyAchievementData::GetCollcetNum() const {
  const DataTables* tables = DataTables::Current();
  const size_t rows = tables ? tables->AchievementDataList.AchievementData.size() : 0;
  // The shortest of the three sizes bounds the loop, and without tables the count is 0.
  const size_t count = std::min({rows, lockNum.size(), collcetNum.size()});
  int uncollected = 0;
  // Counts achievements, not grades: reached 3 with collected 1 adds one.
  for (size_t i = 0; i < count; ++i) uncollected += collcetNum[i] < lockNum[i];
  return uncollected;
}

const MemberList<MyAchievementData>& MyAchievementData::Members() {
  static const MemberList<MyAchievementData> members = {SAVE_FIELD(MyAchievementData, lockNum),
                                                        SAVE_FIELD(MyAchievementData, collcetNum)};
  return members;
}

}  // namespace baseball
