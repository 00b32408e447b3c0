/*
 * Does its work on entry and leaves the exit to a delayed transition.
 */
#include "baseball/match/HitByPitchState.h"

namespace baseball {

void HitByPitchState::DoBeforeEntering() {
  PlayCrowdReaction();
  driver().StartHitByPitch();
  Request(kPlayTime, Transition::ProcessFinish);
}

}  // namespace baseball
