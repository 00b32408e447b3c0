#pragma once

namespace baseball {

// The two-in-a-row rule of the quick-game and cup difficulties: the difficulty (1..8) moves
// only after two equal results in a row; the streak is 1 after a win, -1 after a loss and 0
// after a move, so the result after a move only starts a new streak.
class DifficultyStreak {
 public:
  static constexpr int Lowest = 1;
  static constexpr int Highest = 8;

  static void Step(int& difficulty, int& streak, bool won);
};

}  // namespace baseball
