/*
 * Gives the keeper to the player and the kick to the computer at the first frame's end, whatever
 * `forceShootByAI` says.
 */
#include "sports/soccer/DemoShootAI.h"

#include "sports/soccer/GoalKeeperHorizontalFly.h"
#include "sports/soccer/ShootAI.h"
#include "sports/soccer/SwitchCamera.h"

namespace soccer {

void DemoShootAI::SetUpAtFirstFrame() {
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->SetIsAIControl(false);
  if (ShootAI::shareAI) ShootAI::shareAI->willBeShootByUser = false;
  if (SwitchCamera::share) SwitchCamera::share->OnToggle_BeGoalKeeper(false);
}

}  // namespace soccer
