#pragma once

namespace suite {

class GamePlayer;

// What a mission asks of a single-player game.
enum class TaskTargetType {
  None = 0,
  ScoreAtLeast = 1,
  ScoreExactly = 2,
  GoalsAtLeast = 3,
  ClearGoalsAtLeast = 4,
  HoopGoals = 5,
  MaxCombos = 6,
  ClearCombos = 7,
  Bonus = 8,
  Bonus_2P = 9,
  Bonus_4P = 10,
  Bonus_6P = 11,
  Bonus_Ball = 12,
  Bonus_Time = 13,
  FailedShots = 14,
};

// What a mission counts and how far: the check a court makes after every goal and miss.
struct TaskTarget {
  enum class Check { None, Completed, Failed };

  TaskTargetType type = TaskTargetType::None;
  int target = 0;

  // Checked after every goal and miss; a type outside the table checks nothing.
  Check Evaluate(const GamePlayer& player) const;
};

}  // namespace suite
