#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "baseball/foundation/common/EHitResult.h"
#include "baseball/foundation/common/ETask.h"
#include "baseball/foundation/common/RecordMembers.h"
#include "baseball/foundation/tables/RewardData.h"
#include "platform/core/Event.h"

namespace baseball {

struct TaskStats;

// The user level with its three level tasks, and the three daily tasks with their rewards.
// The game reports progress by raising task events; each event judges the level tasks of the
// current level (from the level table) and the three daily tasks (from the daily-task table)
// of the event's kind.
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

  // Every task event as it arrives (kind, count, p1, p2), before it is judged: for whoever
  // follows task progress as it happens, and for tests.
  static inline sv::Event<ETask, int, int, int> OnTaskEvent;

  // One task event: judges every level and daily task of that kind.
  void UpdateLevelUpAndDailyTask(ETask kind, int count, int p1, int p2);
  // The behaviour family: Behavior, BehaviorGame with filter 0 and with the active game's match
  // filter, and the two-strike and three-ball events when the play being judged had them.
  void UpdateBehavior(int count, int behavior);
  // Turns one play result of the match into events, for the user batting or pitching.
  void UpdateByHitResult(EHitResult result, int runs, bool twoStrikes, bool threeBalls,
                         bool basesLoaded, bool doublePlay);
  // Per-game progress (BehaviorGame tasks) back to 0.
  void InitBehaviorGame();

  // Progress shown for task i; 0 for a BehaviorGame task.
  int GetNumLevelTask(int i) const;
  int GetNumDailyTask(int i) const;
  int GetTaskNum() const;
  bool ShouldLevlUp() const;
  void SetLevelUp();
  void InitLevel();

  // The local clock is past updateTime.
  bool ShouldUpdateDailyTask() const;
  // Draws three new daily tasks with their rewards, due again at 04:00 of the next local day.
  void UpdateDailyTask();
  void InitDaily();
  // Done daily tasks whose reward is not collected.
  int GetDailyCollectNum() const;

  static const MemberList<MyLevelDataAndDailyTask>& Members();

 private:
  // The play being judged had two strikes, three balls.
  bool isTwoStrike = false;
  bool isFallOut = false;

  void JudgeLevelTasks(ETask kind, int count, int p1, int p2);
  void JudgeDailyTasks(ETask kind, int count, int p1, int p2);
  void BattingEvents(EHitResult result, int runs);
  void PitchingEvents(EHitResult result, bool basesLoaded, bool doublePlay);
};

}  // namespace baseball
