#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/AnimationCurve.h"

namespace sv {

// Base of the toolkit's tweens: a factor runs from 0 to 1 (forward) or back (reverse) over
// `duration` seconds after `delay`, shaped by `method` and then by `curve`, and the tween
// applies its value at that factor. Play-once tweens stop at the end, disable themselves and
// raise `onFinished`; looping ones start over, ping-pong ones turn round. The enabled flag is
// the tween's running flag. Time is scaled only when `ignoreTimeScale` is cleared: by default a
// tween runs on real time, as the screens of a paused game (time scale 0) must still move.
class UITweener : public Component {
 public:
  static constexpr std::string_view kClassName = "UITweener";
  enum class Style { Once, Loop, PingPong };
  enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

  Style style = Style::Once;
  Method method = Method::Linear;
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  float duration = 1;
  float delay = 0;
  bool ignoreTimeScale = true;
  // Screens play and stop their tweens by group.
  int tweenGroup = 0;
  Event<UITweener&> onFinished;

  float tweenFactor() const { return factor_; }
  void SetTweenFactor(float factor);
  bool playingForward() const { return forward_; }

  // Enables the tween and runs it towards its end (forward) or its beginning.
  void Play(bool forward = true);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Back to the start of the current direction, sampled there; the delay counts again.
  void ResetToBeginning();
  // Applies the value at a factor (0..1) without moving the tween's own factor.
  void Sample(float factor, bool isFinished);
  // A tween that has not started yet takes its current value as both its start and its end.
  void Reset();
  virtual void SetStartToCurrentValue() = 0;
  virtual void SetEndToCurrentValue() = 0;

  void Update() override;

  // The tweens on an object (and, with `children`, on everything below it), inactive included.
  static std::vector<UITweener*> Collect(const GameObject& object, bool children);

 protected:
  virtual void OnUpdate(float factor, bool isFinished) = 0;

 private:
  float Shape(float factor) const;
  void Advance(float delta);

  float factor_ = 0;
  bool forward_ = true;
  bool started_ = false;
  float startTime_ = 0;
};

}  // namespace sv
