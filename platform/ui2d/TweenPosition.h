/*
 * Declares a position tween relative to the parent: it supplies the value accessors, and Begin
 * hands the object, duration and end position to BeginTween.
 */
#pragma once
#include "platform/math/Vector3.h"
#include "platform/ui2d/UIValueTween.h"

namespace sv {

// Moves its object's local position.
class TweenPosition : public UIValueTween<Vector3> {
 public:
  static constexpr std::string_view kClassName = "TweenPosition";
  Vector3 value() const override;
  void SetValue(const Vector3& value) override;
  static TweenPosition* Begin(GameObject& object, float duration, const Vector3& position) {
    return BeginTween<TweenPosition>(object, duration, position);
  }
};

}  // namespace sv
