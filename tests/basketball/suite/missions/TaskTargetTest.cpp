/*
 * Runs TaskTarget::Evaluate on one fixed set of player counters, with no scene or stored data, and
 * compares its answer of None, Completed or Failed for each table row.
 */
#include <gtest/gtest.h>

#include "basketball/suite/court/GamePlayer.h"
#include "basketball/suite/missions/TaskTarget.h"

namespace suite {
namespace {

using Check = TaskTarget::Check;

// One player's game against each kind of target, at and around the target.
TEST(TaskTarget, EachKindCompletesOrFailsAtItsTarget) {
  GamePlayer p;
  p.SetScore(10);
  p.Goals = 5;
  p.Shots = 9;
  p.ClearGoals = 2;
  p.HoopGoals = 1;
  p.MaxCombs = 3;
  p.ClearCombs = 1;
  // The slots follow the order 2P, 4P, 6P, Ball, Time. The plain Bonus target counts their sum, 1
  // + 0 + 2 + 1 + 0 = 4.
  p.hoopBonus = {1, 0, 2, 1, 0};
  struct Row {
    TaskTargetType type;
    int target;
    Check expected;
  };
  // An exact score of 10 fails a target of 9, already passed, but leaves 12 open. Failed shots are
  // Shots minus Goals, 9 - 5 = 4, so reaching a limit of 4 already fails while 5 is still open.
  // The unlisted type 15 stays None even with target 0.
  const Row rows[] = {
      {TaskTargetType::ScoreAtLeast, 10, Check::Completed}, {TaskTargetType::ScoreAtLeast, 11, Check::None},
      {TaskTargetType::ScoreExactly, 10, Check::Completed}, {TaskTargetType::ScoreExactly, 9, Check::Failed},
      {TaskTargetType::ScoreExactly, 12, Check::None},      {TaskTargetType::GoalsAtLeast, 5, Check::Completed},
      {TaskTargetType::ClearGoalsAtLeast, 3, Check::None},  {TaskTargetType::HoopGoals, 1, Check::Completed},
      {TaskTargetType::MaxCombos, 3, Check::Completed},     {TaskTargetType::ClearCombos, 2, Check::None},
      {TaskTargetType::Bonus, 4, Check::Completed},         {TaskTargetType::Bonus_2P, 1, Check::Completed},
      {TaskTargetType::Bonus_4P, 1, Check::None},           {TaskTargetType::Bonus_6P, 2, Check::Completed},
      {TaskTargetType::Bonus_Ball, 1, Check::Completed},    {TaskTargetType::Bonus_Time, 1, Check::None},
      {TaskTargetType::FailedShots, 4, Check::Failed},      {TaskTargetType::FailedShots, 5, Check::None},
      {static_cast<TaskTargetType>(15), 0, Check::None},
  };
  for (const Row& row : rows) {
    const TaskTarget task{row.type, row.target};
    EXPECT_EQ(task.Evaluate(p), row.expected) << static_cast<int>(row.type) << " target " << row.target;
  }
}

}  // namespace
}  // namespace suite
