#include "baseball/field/PlayFollower.h"

#include "baseball/field/Ball.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/match/rules/BaseballSim.h"

namespace baseball {

namespace {

// Defending-list indices up to the shortstop are the infield.
constexpr int kLastInfielder = 5;

}  // namespace

void PlayFollower::Begin() {
  toldCaught_ = toldLanded_ = sentToBase_ = false;
  lastBase_ = overAtBase_ = -1;
}

void PlayFollower::Step(FieldingManager& director, const BaseballSim& rules, const Ball& ball) {
  const bool caught = PlayBoard::bBallFieldedOrCaught;
  if (caught && !ball.HasLanded() && !toldCaught_) {
    toldCaught_ = true;
    FieldingManager::LetRunnersKnowThatHitBallWasCaughtOnTheFly();
  }
  if (ball.HasLanded() && !toldLanded_) {
    toldLanded_ = true;
    FieldingManager::LetRunnersKnowThatHitBallLanded();
  }
  if (PlayBoard::bBallErrored) {
    PlayBoard::bBallErrored = false;
    FieldingManager::LetRunnersKnowThatHitBallLanded();
    director.RestartFieldersAfteError(PlayBoard::iFieldingPlayerWithBall);
  }
  const int fielder = PlayBoard::iFieldingPlayerWithBall;
  if (caught && toldLanded_ && !sentToBase_ && fielder >= 0 && fielder <= kLastInfielder) {
    sentToBase_ = true;
    if (!rules.IsPlayOverHitFieldedInInfield()) director.StartFieldersAfterGrounderFielded(fielder);
  }
  const int base = PlayBoard::iBaseTouchedByFielder;
  if (PlayBoard::bFielderTouchingBaseWithBall && base != lastBase_) {
    lastBase_ = base;
    if (rules.IsPlayOverWhenBallAtBase(base)) {
      overAtBase_ = base;
    } else {
      director.RestartFieldersWhenBallAtBase(base, fielder);
    }
  }
}

}  // namespace baseball
