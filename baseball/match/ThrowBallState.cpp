#include "baseball/match/ThrowBallState.h"

namespace baseball {

void ThrowBallState::DoBeforeEntering() {
  if (UserBats()) {
    driver().BeforeThrowBall();
    driver().StartPrePitchInHit();
  } else {
    driver().StartPrePitchInThrow();
  }
}

void ThrowBallState::Reason() {
  if (UserBats() || !driver().isStartInThrow) Request(Transition::BallInAir);
}

void ThrowBallState::DoBeforeLeaving() {
  // The user's throw starts a frame after his release, so the decisions made here are in
  // place before the ball flies.
  if (!UserBats()) driver().BeforeThrowBall();
}

}  // namespace baseball
