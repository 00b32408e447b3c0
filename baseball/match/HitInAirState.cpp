/*
 * Starts the batted ball on entry, then watches each frame for a catch or a landing and passes the
 * play on.
 */
#include "baseball/match/HitInAirState.h"

namespace baseball {

void HitInAirState::DoBeforeEntering() {
  if (UserBats()) screen().ShowDialogMidText("Great!");
  screen().HideBattingBox();
  driver().ShowBaseRun();
  if (!UserBats()) camera().SetHit();
  driver().StartHitBall();
}

bool HitInAirState::IsCaughtInTheAir(EHitResult result) {
  switch (result) {
    case EHitResult::Popout:
    case EHitResult::Lineout:
    case EHitResult::FlyOutRunnerOnThirdTags:
    case EHitResult::FlyOut:
    case EHitResult::BuntPopout: return true;
    default: return false;
  }
}

void HitInAirState::Reason() {
  if (driver().bBallFieldedOrCaught) {
    // Cleared here because HitLandState tests the same flag for a fielded ball.
    driver().bBallFieldedOrCaught = false;
    field().LetRunnersKnowThatHitBallWasCaughtOnTheFly();
    Request(Transition::CaughtOnFly);
    return;
  }
  // A ball that is due to be caught also counts as landed in the glove, so for those results only
  // the fielder's report leaves the state.
  if (!field().BallHasLanded() || IsCaughtInTheAir(rules().CurrentHitResult())) return;
  const bool calledFoul = field().IsLandingPositionFair()
                              ? rules().ShouldWeOverrideAFairLandingSpotOnAGrounder()
                              : !rules().ShouldWeOverrideAFoulLandingSpotOnAGrounder();
  // The result must be foul before the request, because HitLandState reads it on entry and
  // finishes the play on it.
  if (calledFoul) {
    field().StopAllFieldersImmediately();
    rules().ForceHitResultToFoul();
  }
  Request(Transition::HitLand);
}

}  // namespace baseball
