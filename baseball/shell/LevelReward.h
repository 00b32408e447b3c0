#pragma once
#include <string>

#include "baseball/foundation/tables/RewardData.h"

namespace baseball {

class LevelDataList;

// The reward of a user level as the screens show it: an item, a draft pick, a bat (type -1,
// the bat number), money or gems as a reward slot; an unlock or a coach level (type -2) as a
// text with a picture, whose id picks it (0 season, 1 daily tasks, 2 cup, 3 batting challenge,
// 4 the field, 5 the coach level).
struct LevelReward {
  static constexpr int kBat = -1;
  static constexpr int kText = -2;
  static constexpr int kCoachPicture = 5;

  RewardData data;
  std::string text;

  static LevelReward Of(const LevelDataList& table, int level);
  // A level-table row that names no kind of reward shows nothing.
  bool empty() const { return data.type == kText && text.empty(); }
};

}  // namespace baseball
