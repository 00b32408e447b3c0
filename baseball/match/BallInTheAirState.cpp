#include "baseball/match/BallInTheAirState.h"

#include "platform/time/Time.h"

namespace baseball {

void BallInTheAirState::DoBeforeEntering() {
  time = kPitchTime;
  showTapHit = false;
  if (UserBats()) {
    screen().SetInAir(true);
    return;
  }
  bHitInThrow = false;
  bCatchThrow = false;
  if (driver().didHit) field().SetBallTrailRender(true);
}

void BallInTheAirState::DoBeforeLeaving() { screen().SetInAir(false); }

sv::Vector2 BallInTheAirState::BallOnGround() const {
  const sv::Vector3 ball = field().BallPosition();
  return {ball.x, ball.z};
}

void BallInTheAirState::Act() {
  if (UserBats()) return;
  v2BallPos = BallOnGround();
  if (v2BallPos.magnitude() < kBatterDistance && !bHitInThrow) {
    bHitInThrow = true;
    driver().HitInThrow();
  }
  if (!driver().didHit && sv::Vector2::Distance(v2BallPos, v2Base) < kCatchDistance &&
      !bCatchThrow) {
    bCatchThrow = true;
    driver().CatcherCatchBall();
  }
}

// Each step may request a transition; a later request in the same frame reaches the new state
// and, when it lacks that transition, is logged and ignored.
void BallInTheAirState::Reason() {
  MatchDriver& d = driver();
  ShowTapHintOnce();
  if (d.isStealing) FollowSteal();
  if (d.isPickOff) Request(Transition::HitLose);
  if (d.didHit && d.fDidHitTime <= 0) Request(Transition::HitBall);
  ReactToPitch();
  if (d.DidHitByPitch()) Request(Transition::HitByPitch);
  if (TestHook() && Crosses(time, kTestSwing)) d.TestHit();
  time -= sv::Time::deltaTime();
  if (time < 0) Request(Transition::HitLose);
}

void BallInTheAirState::ShowTapHintOnce() {
  if (!IsTutorial() || !UserBats() || Game().PitchingTeam()->pitchesNum != 1 || showTapHit) return;
  if (BallOnGround().magnitude() < kTapHintDistance) {
    showTapHit = true;
    screen().ShowTapHit();
  }
}

void BallInTheAirState::FollowSteal() {
  if (Crosses(time, kStealStart)) {
    field().StartBaserunnerOnSteal(rules().CurrentHitResult() == EHitResult::SafeOnSteal);
  }
  if (time < kCatcherThrow) {
    if (!UserBats()) camera().SetHit();
    field().HaveCatcherThrowBallOnStealAttempt();
    Request(Transition::HitLose);
  }
}

void BallInTheAirState::ReactToPitch() {
  MatchDriver& d = driver();
  if (d.IsBackAway() && BacksAway()) {
    d.didBackAway = true;
    field().CrossfadeBatter(BatterReaction::BackAway, kReactionFade);
  }
  if (d.IsHitByPitch()) {
    d.didHitByPitch = true;
    field().CrossfadeBatter(BatterReaction::HitByPitch, kReactionFade);
  }
}

// A batter backs away from a pitch inside: a right-hander from one below 1, a left-hander from
// one above 3; a switch hitter never does.
bool BallInTheAirState::BacksAway() const {
  const float across = field().PitchTarget().x;
  switch (field().BatterHandedness()) {
    case EHandedness::Right: return across < 1;
    case EHandedness::Left: return across > 3;
    default: return false;
  }
}

}  // namespace baseball
