/*
 * Keeps one clip's playing time and weight, and records a fade as a target and a rate instead of
 * changing the weight at once.
 */
#include "platform/anim/AnimationState.h"

#include <limits>

#include "platform/anim/ClipTimeline.h"
#include "platform/math/Mathf.h"

namespace sv {

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {}

WrapMode AnimationState::effectiveWrapMode() const {
  return wrapMode == WrapMode::Default ? clip_->wrapMode() : wrapMode;
}

float AnimationState::normalizedTime() const {
  const float len = length();
  return len > 0 ? time / len : 0;
}

// Restarting a state that still plays keeps its time.
void AnimationState::Start() {
  if (!enabled) {
    time = 0;
    fresh_ = true;
  }
  enabled = true;
  finished_ = false;
}

void AnimationState::Stop() {
  enabled = false;
  time = 0;
  weight = 0;
  fading_ = false;
  finished_ = false;
}

void AnimationState::FadeTo(float target, float seconds, bool stopAtZero) {
  fadeTarget_ = target;
  // Weight per second: going from 0.25 to 1 in 0.5 seconds gives 1.5, so `seconds` must be above
  // zero.
  fadeRate_ = Mathf::Abs(target - weight) / seconds;
  fading_ = true;
  stopWhenFaded_ = stopAtZero;
}

float AnimationState::Remaining() const {
  if (ClipTimeline(length(), effectiveWrapMode()).loops() || speed == 0) {
    return std::numeric_limits<float>::infinity();
  }
  // Played backwards, the end is time 0: at time 1.5 and speed -0.5 it is 3 seconds away.
  return (speed > 0 ? length() - time : time) / Mathf::Abs(speed);
}

}  // namespace sv
