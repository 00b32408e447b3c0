/*
 * A small state machine for one shot, fed with contacts and physics steps. ShootReset opens the
 * shot; a goal or a miss clears isShooting_, and each path to a miss tests that flag first, so a
 * shot already decided cannot miss afterwards.
 */
#include "basketball/suite/court/GoalDecision.h"

namespace suite {

void GoalDecision::ShootReset() {
  goalType_ = GoalType::CLEAR;
  passed1_ = false;
  onGoal_ = false;
  isShooting_ = true;
  inPlay_ = atRest_ = 0;
}

GoalDecision::Outcome GoalDecision::OnCollision(std::string_view tag) {
  if (tag == "Floor") {
    if (!isShooting_) return Outcome::NONE;
    isShooting_ = false;
    return onGoal_ ? Outcome::NONE : Outcome::MISS;
  }
  // The board outranks the ring: ring then board ends as HOOP, and board then ring stays HOOP,
  // because the ring changes nothing but CLEAR.
  if (tag == "Board") goalType_ = GoalType::HOOP;
  if (tag == "ring" && goalType_ == GoalType::CLEAR) goalType_ = GoalType::NORMAL;
  return Outcome::NONE;
}

GoalDecision::Outcome GoalDecision::OnTrigger(std::string_view name, bool& slow) {
  slow = name == "trigger2";
  if (name == "trigger1") passed1_ = true;
  // Entering "trigger2" before "trigger1" does not count, and onGoal_ stops a second goal from the
  // same shot.
  if (!slow || !passed1_ || onGoal_) return Outcome::NONE;
  onGoal_ = true;
  isShooting_ = false;
  return Outcome::GOAL;
}

GoalDecision::Outcome GoalDecision::OnStay(std::string_view name, float speed) {
  if (name != "PlayZone" || !isShooting_ || speed >= kStallSpeed) return Outcome::NONE;
  isShooting_ = false;
  return Outcome::MISS;
}

GoalDecision::Outcome GoalDecision::OnStep(float dt, float speed) {
  if (!isShooting_) return Outcome::NONE;
  inPlay_ += dt;
  // One faster step restarts the count: 0.6 s slow, a bump and 0.6 s slow again is no miss.
  atRest_ = speed < kRestSpeed ? atRest_ + dt : 0;
  if (atRest_ < kRestSeconds && inPlay_ < kLongestShot) return Outcome::NONE;
  isShooting_ = false;
  return Outcome::MISS;
}

}  // namespace suite
