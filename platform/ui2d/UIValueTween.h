#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui2d/UITweener.h"

namespace sv {

// A tween between two values of one kind: `from` at factor 0, `to` at factor 1.
template <class T>
class UIValueTween : public UITweener {
 public:
  using ValueType = T;

  T from{};
  T to{};

  virtual T value() const = 0;
  virtual void SetValue(const T& value) = 0;
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool isFinished) override { SetValue(Interpolate(from, to, factor)); }
  virtual T Interpolate(const T& a, const T& b, float f) const { return a + (b - a) * f; }
};

// Starts a tween of that kind on an object from its current value to `to` over `duration`
// seconds, adding the component when the object has none; a zero duration jumps to the end.
template <class Tween>
Tween* BeginTween(GameObject& object, float duration, const typename Tween::ValueType& to) {
  Tween* tween = object.GetComponent<Tween>();
  if (!tween) tween = object.AddComponent<Tween>();
  tween->from = tween->value();
  tween->to = to;
  tween->duration = duration;
  tween->delay = 0;
  tween->style = UITweener::Style::Once;
  tween->SetTweenFactor(0);
  tween->SetEnabled(false);
  if (duration <= 0) {
    tween->Sample(1, true);
    return tween;
  }
  tween->PlayForward();
  return tween;
}

}  // namespace sv
