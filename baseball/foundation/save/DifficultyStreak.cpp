/*
 * Updates the caller's difficulty and streak in place from one result.
 */
#include "baseball/foundation/save/DifficultyStreak.h"

namespace baseball {

void DifficultyStreak::Step(int& difficulty, int& streak, bool won) {
  const int same = won ? 1 : -1;
  if (streak != same) {
    streak = same;
    return;
  }
  if (won && difficulty <= Highest - 1) ++difficulty;
  if (!won && difficulty >= Lowest + 1) --difficulty;
  // Also cleared at the limits, where the difficulty stays put.
  streak = 0;
}

}  // namespace baseball
