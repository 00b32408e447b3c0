/*
 * Sorts a landed ball by its result and the fielders' flags. Entry tells the runners, sends a home
 * run straight to the finish and picks the crowd's sound; Reason then waits for a foul, a fielded
 * ball or an error, in that order.
 */
#include "baseball/match/HitLandState.h"

namespace baseball {

namespace {

constexpr int kInfielders = 6;  // defending players 0 (pitcher) to 5 (shortstop)

bool IsGroundOut(EHitResult result) {
  return result == EHitResult::GroundOutPossibleDP ||
         result == EHitResult::GroundOutPossibleFieldersChoice ||
         result == EHitResult::GroundOutRunnersAdvance;
}

}  // namespace

void HitLandState::DoBeforeEntering() {
  field().LetRunnersKnowThatHitBallLanded();
  const EHitResult result = rules().CurrentHitResult();
  // The next state may be entered inside this call; the sound below still plays, from the result
  // read beforehand.
  if (result == EHitResult::HomeRun) Request(Transition::ProcessFinish);
  if (UserBats()) {
    if (result == EHitResult::HomeRun) {
      PlaySound(SoundIds::CrowdBigHit2);
    } else if (result != EHitResult::Foul) {
      PlaySound(SoundIds::CrowdHit);
    }
  } else {
    PlaySound(IsGroundOut(result) ? SoundIds::CrowdBooShort : SoundIds::CrowdBoo2);
  }
}

void HitLandState::Reason() {
  MatchDriver& d = driver();
  if (rules().CurrentHitResult() == EHitResult::Foul) {
    Request(Transition::ProcessFinish);
  } else if (d.bBallFieldedOrCaught) {
    d.bBallFieldedOrCaught = false;
    // Player 5 leads to the infield state, player 6 to the outfield one.
    Request(d.iFieldingPlayerWithBall < kInfielders ? Transition::HitInfield
                                                    : Transition::HitOutfield);
  } else if (d.bBallErrored) {
    Request(Transition::ErrorBall);
  }
}

}  // namespace baseball
