/*
 * Declares a scale tween that supplies the value accessors for UIValueTween and starts through
 * BeginTween.
 */
#pragma once
#include "platform/math/Vector3.h"
#include "platform/ui2d/UIValueTween.h"

namespace sv {

// Scales its object (local scale).
class TweenScale : public UIValueTween<Vector3> {
 public:
  static constexpr std::string_view kClassName = "TweenScale";
  // Both ends start at one, so an unconfigured tween doesn't shrink the object to nothing.
  TweenScale() { from = to = Vector3::one(); }
  Vector3 value() const override;
  void SetValue(const Vector3& value) override;
  static TweenScale* Begin(GameObject& object, float duration, const Vector3& scale) {
    return BeginTween<TweenScale>(object, duration, scale);
  }
};

}  // namespace sv
