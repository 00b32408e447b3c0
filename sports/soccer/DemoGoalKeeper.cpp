/*
 * Hands the goal to the player at the first frame's end; with `forceGKAtInit` off, keeper and
 * camera stay unchanged.
 */
#include "sports/soccer/DemoGoalKeeper.h"

#include "sports/soccer/GKHorizontalFlyDebug.h"
#include "sports/soccer/SwitchCamera.h"

namespace soccer {

void DemoGoalKeeper::SetUpAtFirstFrame() {
  if (!forceGKAtInit) return;
  if (GKHorizontalFlyDebug::share) GKHorizontalFlyDebug::share->OnToggle_BeGoalKeeper(true);
  if (SwitchCamera::share) SwitchCamera::share->OnToggle_BeGoalKeeper(true);
}

}  // namespace soccer
