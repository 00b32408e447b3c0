#pragma once
#include "platform/math/Vector3.h"
#include "platform/ui2d/UIValueTween.h"

namespace sv {

// Turns its object between two sets of Euler angles (degrees), angle by angle, so a tween from
// 0 to 360 makes a full turn.
class TweenRotation : public UIValueTween<Vector3> {
 public:
  static constexpr std::string_view kClassName = "TweenRotation";
  Vector3 value() const override;
  void SetValue(const Vector3& value) override;
  static TweenRotation* Begin(GameObject& object, float duration, const Vector3& euler) {
    return BeginTween<TweenRotation>(object, duration, euler);
  }
};

}  // namespace sv
