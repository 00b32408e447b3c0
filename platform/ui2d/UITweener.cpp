/*
 * Drives a factor between 0 and 1 from the clock and hands its shaped value to the derived tween
 * through OnUpdate. The first Update after a start only fixes the start time and, without a delay,
 * samples the current factor; later ones move it through Advance. Advance also decides whether to
 * wrap, turn round or finish.
 */
#include "platform/ui2d/UITweener.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/tween/Easing.h"

namespace sv {

void UITweener::SetTweenFactor(float factor) {
  factor_ = Mathf::Clamp01(factor);
  Sample(factor_, false);
}

// A running tween only changes direction, while a disabled one counts its delay again. The factor
// is kept either way, so replaying a finished tween in the same direction needs ResetToBeginning
// first.
void UITweener::Play(bool forward) {
  forward_ = forward;
  if (!enabled()) {
    SetEnabled(true);
    started_ = false;
  }
  Update();
}

void UITweener::ResetToBeginning() {
  started_ = false;
  factor_ = forward_ ? 0.0f : 1.0f;
  Sample(factor_, false);
}

void UITweener::Reset() {
  if (started_) return;
  SetStartToCurrentValue();
  SetEndToCurrentValue();
}

void UITweener::Sample(float factor, bool isFinished) {
  OnUpdate(Shape(Mathf::Clamp01(factor)), isFinished);
}

// At v = 0.5 EaseIn gives about 0.29 and EaseOut about 0.71. An empty curve leaves the method's
// result as it is.
float UITweener::Shape(float v) const {
  switch (method) {
    case Method::EaseIn:
      v = 1 - std::sin(0.5f * Mathf::PI * (1 - v));
      break;
    case Method::EaseOut:
      v = std::sin(0.5f * Mathf::PI * v);
      break;
    case Method::EaseInOut:
      v = v - std::sin(2 * Mathf::PI * v) / (2 * Mathf::PI);
      break;
    case Method::BounceIn:
      v = Easing::Evaluate(Ease::InBounce, v);
      break;
    case Method::BounceOut:
      v = Easing::Evaluate(Ease::OutBounce, v);
      break;
    case Method::Linear:
      break;
  }
  return curve.length() > 0 ? curve.Evaluate(v) : v;
}

void UITweener::Update() {
  const float now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
  if (!started_) {
    started_ = true;
    startTime_ = now + delay;
    if (delay > 0) return;
    Sample(factor_, false);
    return;
  }
  if (now < startTime_) return;
  const float frame = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // The frame that ends the delay only counts the time after it.
  Advance(std::min(frame, now - startTime_));
}

void UITweener::Advance(float delta) {
  const float step = duration > 0 ? delta / duration : 1;
  factor_ += forward_ ? step : -step;
  // Taking off the floor wraps both ways: 1.25 becomes 0.25 and -0.25 becomes 0.75.
  if (style == Style::Loop && factor_ > 1) factor_ -= std::floor(factor_);
  if (style == Style::Loop && factor_ < 0) factor_ -= std::floor(factor_);
  if (style == Style::PingPong && (factor_ > 1 || factor_ < 0)) {
    // Overshoot is reflected, so 1.2 becomes 0.8; the clamp catches steps longer than the range,
    // where 2.5 would give -0.5.
    factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
    factor_ = Mathf::Clamp01(factor_);
    forward_ = !forward_;
  }
  const bool atEnd = forward_ ? factor_ >= 1 : factor_ <= 0;
  const bool done = style == Style::Once && (duration <= 0 || atEnd);
  if (!done) {
    Sample(factor_, false);
    return;
  }
  factor_ = Mathf::Clamp01(factor_);
  Sample(factor_, true);
  // Disabling comes before the event, so a listener that calls Play starts the tween afresh
  // instead of having it switched off again.
  SetEnabled(false);
  onFinished.Raise(*this);
}

std::vector<UITweener*> UITweener::Collect(const GameObject& object, bool children) {
  return children ? object.GetComponentsInChildren<UITweener>(true)
                  : object.GetComponents<UITweener>();
}

}  // namespace sv
