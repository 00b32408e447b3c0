#pragma once

namespace suite {

// The coins of one game: 2 per clean goal, half the points (rounded down) and 5 per backboard
// goal.
struct RewardCond {
  int score = 0;
  int clearGoals = 0;
  int hoopGoals = 0;

  void ResetCond() { *this = {}; }
  int GetReward() const { return clearGoals * 2 + score / 2 + hoopGoals * 5; }
};

}  // namespace suite
