#pragma once
#include <string>

namespace soccer {

// The score of a shoot-out: kicks alternate, the player first (kicks 0, 2, 4 ...), the computer
// on the odd ones, for `maxTurn` kicks each. The player wins the match with more goals than the
// computer once every kick is taken.
class ShootOutMatch {
 public:
  static constexpr int kTurns = 5;

  explicit ShootOutMatch(int maxTurn = kTurns) : maxTurn_(maxTurn) {}

  // Counts a finished kick for whoever took it.
  void Record(bool isGoal);
  void Restart() { count_ = goalsMe_ = goalsAI_ = 0; }

  int Count() const { return count_; }
  int GoalsMe() const { return goalsMe_; }
  int GoalsAI() const { return goalsAI_; }
  int MaxTurn() const { return maxTurn_; }
  // 1-based number of the round the next kick belongs to.
  int Turn() const { return count_ / 2 + 1; }
  bool PlayerKicks() const { return count_ % 2 == 0; }
  // A wall stands on kicks 2 and 3 of every four.
  bool WallStands() const { return count_ % 4 >= 2; }
  bool Finished() const { return count_ / 2 >= maxTurn_; }
  bool PlayerWon() const { return Finished() && goalsMe_ > goalsAI_; }
  // "You Won", "You Lose" or "Duel" for equal scores.
  std::string ResultText() const;

 private:
  int maxTurn_;
  int count_ = 0;
  int goalsMe_ = 0;
  int goalsAI_ = 0;
};

}  // namespace soccer
