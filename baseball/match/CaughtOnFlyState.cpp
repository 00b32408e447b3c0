/*
 * Plays a crowd sound chosen by whether the user bats, then counts frame time down before
 * finishing the play.
 */
#include "baseball/match/CaughtOnFlyState.h"

#include "platform/time/Time.h"

namespace baseball {

void CaughtOnFlyState::DoBeforeEntering() {
  fTime = kShowTime;
  PlaySound(UserBats() ? SoundIds::CrowdBooShort : SoundIds::CrowdHit);
}

void CaughtOnFlyState::Reason() {
  fTime -= sv::Time::deltaTime();
  if (fTime < 0) Request(Transition::ProcessFinish);
}

}  // namespace baseball
