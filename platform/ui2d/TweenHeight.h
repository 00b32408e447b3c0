#pragma once
#include "platform/ui2d/UIDimensionTween.h"

namespace sv {

// Tweens the height of the widget on its object.
class TweenHeight : public UIDimensionTween {
 public:
  TweenHeight() : UIDimensionTween(false) {}
  static TweenHeight* Begin(GameObject& object, float duration, int height) {
    return BeginTween<TweenHeight>(object, duration, height);
  }
};

}  // namespace sv
