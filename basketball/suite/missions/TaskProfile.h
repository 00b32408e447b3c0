#pragma once
#include <string>

#include "basketball/suite/data/SuiteTypes.h"
#include "basketball/suite/missions/TaskTarget.h"

namespace suite {

class GamePlayer;

// The currency a mission pays in.
enum class TaskBonusType { None = -1, Coin = 0, Cash = 1, Xp = 2 };

// One mission: the mode it is played in, what it counts and how far, what it pays and what a
// skip costs. Whether its goal was met and whether it is closed (paid or skipped) are kept in
// the preference store under its id.
struct TaskProfile {
  int taskID = 0;
  int id = 0;
  SingleType singleType = SingleType::NONE;
  TaskTargetType targetType = TaskTargetType::None;
  int target = 0;
  TaskBonusType bonusType = TaskBonusType::None;
  int bonusCount = 0;
  int skipCost = 0;

  bool Finished() const;
  void SetFinished(bool finished) const;
  bool GetBonus() const;
  void SetGetBonus(bool closed) const;
  // "SCORE AT LEAST <color=#c3ff55>30</color> POINTS IN ARCADE MODE".
  std::string Describe() const;
  TaskProfile GetClone() const;
  TaskTarget::Check Evaluate(const GamePlayer& player) const { return TaskTarget{targetType, target}.Evaluate(player); }
  // Closes the mission and pays its reward: coins or cash; experience and none pay nothing.
  void Collect() const;
};

}  // namespace suite
