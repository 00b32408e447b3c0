/*
 * Restarts the fielders on entry, then waits for the fielded flag before requesting the finish.
 */
#include "baseball/match/ErrorBallState.h"

namespace baseball {

void ErrorBallState::DoBeforeEntering() {
  PlayCrowdReaction();
  field().LetRunnersKnowThatHitBallLanded();
  driver().bBallErrored = false;
  field().RestartFieldersAfteError(driver().iFieldingPlayerWithBall);
}

void ErrorBallState::Reason() {
  if (!driver().bBallFieldedOrCaught) return;
  // Cleared as soon as it is seen, so later frames do not repeat the delayed request.
  driver().bBallFieldedOrCaught = false;
  Request(kAfterFielded, Transition::ProcessFinish);
}

}  // namespace baseball
