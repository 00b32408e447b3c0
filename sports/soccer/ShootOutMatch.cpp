/*
 * Credits a goal to whoever's turn count_ shows, then moves it on; kicks after the end change
 * nothing.
 */
#include "sports/soccer/ShootOutMatch.h"

namespace soccer {

void ShootOutMatch::Record(bool isGoal) {
  if (Finished()) return;
  if (isGoal) ++(PlayerKicks() ? goalsMe_ : goalsAI_);
  ++count_;
}

std::string ShootOutMatch::ResultText() const {
  if (goalsMe_ < goalsAI_) return "You Lose";
  if (goalsMe_ == goalsAI_) return "Duel";
  return "You Won";
}

}  // namespace soccer
