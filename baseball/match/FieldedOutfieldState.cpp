/*
 * Counts the show time down each frame and finishes the play once it drops below zero.
 */
#include "baseball/match/FieldedOutfieldState.h"

#include "platform/time/Time.h"

namespace baseball {

void FieldedOutfieldState::Reason() {
  fTime -= sv::Time::deltaTime();
  if (fTime < 0) Request(Transition::ProcessFinish);
}

}  // namespace baseball
