#pragma once
#include "platform/ui2d/UIDimensionTween.h"

namespace sv {

// Tweens the width of the widget on its object.
class TweenWidth : public UIDimensionTween {
 public:
  static constexpr std::string_view kClassName = "TweenWidth";
  TweenWidth() : UIDimensionTween(true) {}
  static TweenWidth* Begin(GameObject& object, float duration, int width) {
    return BeginTween<TweenWidth>(object, duration, width);
  }
};

}  // namespace sv
