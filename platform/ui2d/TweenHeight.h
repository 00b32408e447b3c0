#pragma once
#include "platform/ui2d/UIDimensionTween.h"

namespace sv {

// Tweens the height of the widget on its object.
class TweenHeight : public UIDimensionTween {
 public:
  static constexpr std::string_view kClassName = "TweenHeight";
  TweenHeight() : UIDimensionTween(false) {}
  static TweenHeight* Begin(GameObject& object, float duration, int height) {
    return BeginTween<TweenHeight>(object, duration, height);
  }
};

}  // namespace sv
