/*
 * Decides on entry whether the play ended as the ball was fielded, then either waits out the show
 * time or starts the throw and waits for a fielder to touch a base.
 */
#include "baseball/match/FieldedInfieldState.h"

#include "platform/time/Time.h"

namespace baseball {

void FieldedInfieldState::DoBeforeEntering() {
  isFinish = rules().IsPlayOverHitFieldedInInfield();
  if (isFinish) {
    fTime = kShowTime;
  } else {
    field().StartFieldersAfterGrounderFielded(driver().iFieldingPlayerWithBall);
  }
  PlaySound(UserBats() ? SoundIds::CrowdBoo2 : SoundIds::CrowdHit);
}

void FieldedInfieldState::Reason() {
  if (isFinish) {
    fTime -= sv::Time::deltaTime();
    if (fTime <= 0) Request(Transition::ProcessFinish);
  } else if (driver().bFielderTouchingBaseWithBall) {
    // Cleared before the request, so one touch counts once.
    driver().bFielderTouchingBaseWithBall = false;
    Request(Transition::HitInfield);
  }
}

}  // namespace baseball
