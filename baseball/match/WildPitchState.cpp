/*
 * Shows a wild pitch or passed ball, has the driver update the play, and queues the finish after a
 * delay.
 */
#include "baseball/match/WildPitchState.h"

namespace baseball {

void WildPitchState::DoBeforeEntering() {
  PlayCrowdReaction();
  screen().HideSpeedAndBox();
  // Any result other than WildPitch is captioned as a passed ball.
  const bool wild = rules().CurrentHitResult() == EHitResult::WildPitch;
  screen().ShowText(wild ? "Wild Pitch!" : "Passed Ball!", -1);
  driver().UpdateStatesAfterWildPitchOrPassedBall();
  Request(kPlayTime, Transition::ProcessFinish);
}

}  // namespace baseball
