/*
 * Turns a level's table row into the reward slot or unlock text that the screens draw. The row's
 * type picks the branch, and an unknown type or item group leaves the result empty.
 */
#include "baseball/shell/LevelReward.h"

#include <array>

#include "baseball/foundation/tables/LevelDataList.h"

namespace baseball {

LevelReward LevelReward::Of(const LevelDataList& table, int level) {
  static const std::array<const char*, 5> unlocks = {
      "Unlock Season", "Unlock DailyTask", "Unlock Cup", "Unlock Batter Challenge", "Unlock Field"};
  const int id = table.GetId(level);
  const int num = table.GetNum(level);
  LevelReward shown;
  shown.data = {kText, 0, 0};
  switch (table.GetType(level)) {
    case 0:
      // Dividing by 10000 leaves the item's group: 40040012 gives 4004, and its last two digits
      // make it bat 12.
      if (id / 10000 == 4001) shown.data = {0, id, num};
      else if (id / 10000 == 4002) shown.data = {1, id, num};
      else if (id / 10000 == 4004) shown.data = {kBat, id % 100, 1};
      break;
    case 1: {
      // An id outside 0 to 3 falls back to the field.
      const int unlock = id >= 0 && id < 4 ? id : 4;
      shown.data = {kText, unlock, 0};
      shown.text = unlocks[static_cast<size_t>(unlock)];
      break;
    }
    case 2:
      shown.data = {kText, kCoachPicture, 0};
      shown.text = "Unlock Coach Lv." + std::to_string(id);
      break;
    case 3: shown.data = {3, id, num}; break;
    case 4: shown.data = {2, id, num}; break;
    default: break;
  }
  return shown;
}

}  // namespace baseball
