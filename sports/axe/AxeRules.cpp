/*
 * Works out a level's axe count and the level that follows.
 */
#include "sports/axe/AxeRules.h"

#include "sports/axe/BossScript.h"

namespace axe {

int AxeRules::AxeCount(int targetGroups, const BossScript* boss) {
  return (boss ? boss->noOfAxeRequired : targetGroups) + kSpareAxes;
}

int AxeRules::NextLevel(int stored) {
  // 19 gives 20, and 20 gives 0.
  return stored >= 0 && stored < kLastLevel ? stored + 1 : 0;
}

}  // namespace axe
