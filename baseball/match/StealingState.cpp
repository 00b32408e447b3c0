/*
 * Runs the steal on a countdown: entering sets the timer, and Reason turns the camera on the way
 * down and asks for the finish once it drops below zero.
 */
#include "baseball/match/StealingState.h"

#include "platform/time/Time.h"

namespace baseball {

void StealingState::DoBeforeEntering() {
  PlayCrowdReaction();
  screen().HideSpeedAndBox();
  fTime = kPlayTime;
}

void StealingState::Reason() {
  // The timer holds the time left, so 2.5 of 3 seconds remaining means half a second has passed.
  if (Crosses(fTime, kCameraTurn)) camera().FollowBall({80, 0, 80});
  fTime -= sv::Time::deltaTime();
  if (fTime < 0) Request(Transition::ProcessFinish);
}

}  // namespace baseball
