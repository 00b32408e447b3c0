#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "baseball/foundation/RecordMembers.h"
#include "baseball/foundation/RewardData.h"

namespace baseball {

// The user level with its three level tasks, and the three daily tasks with their rewards.
class MyLevelDataAndDailyTask {
 public:
  static constexpr int TaskCount = 3;

  int levelNum = 1;
  std::vector<bool> flagLevelTask = std::vector<bool>(TaskCount);
  std::vector<int> numLevelTask = std::vector<int>(TaskCount);
  std::vector<bool> flagDailyTask = std::vector<bool>(TaskCount);
  std::vector<bool> flagCollect = std::vector<bool>(TaskCount);
  std::vector<int> numDailyTask = std::vector<int>(TaskCount);
  std::vector<int> dailyTaskID = std::vector<int>(TaskCount);
  std::vector<std::shared_ptr<RewardData>> rewardDailyTask =
      std::vector<std::shared_ptr<RewardData>>(TaskCount);
  int64_t updateTime = 0;  // local ticks after which the daily tasks are drawn anew

  static const MemberList<MyLevelDataAndDailyTask>& Members();
};

}  // namespace baseball
