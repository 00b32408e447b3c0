/*
 * Judges one mission against a player's running counters. Evaluate() compares the counter its type
 * selects with the target and changes nothing, so repeated calls are harmless. The "at least"
 * kinds are either completed or still open; only an exact score and a count of misses can fail.
 */
#include "basketball/suite/missions/TaskTarget.h"

#include "basketball/suite/court/GamePlayer.h"

namespace suite {
namespace {

TaskTarget::Check AtLeast(int value, int target) {
  return value >= target ? TaskTarget::Check::Completed : TaskTarget::Check::None;
}

}  // namespace

TaskTarget::Check TaskTarget::Evaluate(const GamePlayer& p) const {
  const auto& bonus = p.hoopBonus;
  switch (type) {
    case TaskTargetType::ScoreAtLeast:
      return AtLeast(p.Score(), target);
    case TaskTargetType::ScoreExactly:
      // Overshooting loses the mission: with target 10, a score of 8 gives None, 10 Completed and
      // 11 Failed.
      if (p.Score() > target) return Check::Failed;
      return p.Score() == target ? Check::Completed : Check::None;
    case TaskTargetType::GoalsAtLeast:
      return AtLeast(p.Goals, target);
    case TaskTargetType::ClearGoalsAtLeast:
      return AtLeast(p.ClearGoals, target);
    case TaskTargetType::HoopGoals:
      return AtLeast(p.HoopGoals, target);
    case TaskTargetType::MaxCombos:
      return AtLeast(p.MaxCombs, target);
    case TaskTargetType::ClearCombos:
      return AtLeast(p.ClearCombs, target);
    case TaskTargetType::Bonus:
      return AtLeast(p.HoopBonusCount(), target);
    case TaskTargetType::Bonus_2P:
    case TaskTargetType::Bonus_4P:
    case TaskTargetType::Bonus_6P:
    case TaskTargetType::Bonus_Ball:
    case TaskTargetType::Bonus_Time: {
      // Relies on consecutive enum values: Bonus_2P (9) is slot 0, Bonus_Time (13) slot 4.
      const auto slot = static_cast<size_t>(static_cast<int>(type) - static_cast<int>(TaskTargetType::Bonus_2P));
      return AtLeast(slot < bonus.size() ? bonus[slot] : 0, target);
    }
    // Never completes: 7 shots with 4 goals against target 3 is Failed.
    case TaskTargetType::FailedShots:
      return p.Shots - p.Goals >= target ? Check::Failed : Check::None;
    case TaskTargetType::None:
      break;
  }
  return Check::None;
}

}  // namespace suite
