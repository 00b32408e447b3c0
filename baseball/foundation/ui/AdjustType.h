#pragma once

namespace baseball {

// What AdjustPositionX stretches to the screen's aspect, beside the object's x.
enum class AdjustType {
  none = 0,
  adjustScale = 1,
  adjustSprite = 2,
  adjustPanel = 3,
  adjustGird = 4,
  adjustTweenPosition = 5,
};

}  // namespace baseball
