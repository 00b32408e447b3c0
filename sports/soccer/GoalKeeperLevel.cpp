/*
 * Applies a strength level: KeeperLevels accepts or refuses the number first, and only an accepted
 * one reaches the keeper's delay factor, the flying distance and the subscribers of
 * EventChangeLevel.
 */
#include "sports/soccer/GoalKeeperLevel.h"

#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/GoalKeeperHorizontalFly.h"

namespace soccer {

sv::Ref<GoalKeeperLevel> GoalKeeperLevel::share;
sv::Event<LevelGK, int> GoalKeeperLevel::EventChangeLevel;

void GoalKeeperLevel::setLevel(int level) {
  if (!_levels.setLevel(level)) return;
  // The dereference holds because the check above has refused every level without a row.
  const LevelGK row = *KeeperLevels::getLevelGK(level);
  if (GoalKeeper::share) GoalKeeper::share->_delayFactor = KeeperLevels::DelayFactor(level);
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->setFlyDistance(row._flyDistance);
  EventChangeLevel.Raise(row, level);
}

}  // namespace soccer
