/*
 * Times a pick-off with a countdown that starts afresh on every entry.
 */
#include "baseball/match/PickOffState.h"

#include "platform/time/Time.h"

namespace baseball {

void PickOffState::DoBeforeEntering() {
  fTime = kPlayTime;
  PlaySound(SoundIds::CrowdHit);
}

void PickOffState::Reason() {
  fTime -= sv::Time::deltaTime();
  // Strictly below zero, so a countdown landing exactly on zero lasts one more frame.
  if (fTime < 0) Request(Transition::ProcessFinish);
}

}  // namespace baseball
