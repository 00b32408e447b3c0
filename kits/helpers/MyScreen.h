#pragma once
#include "platform/math/Vector2.h"

namespace kits {

// The screen's scale against the 800 x 480 design size, worked out once.
class MyScreen {
 public:
  static constexpr int STANDARD_SCREEN_WIDTH = 800;
  static constexpr int STANDARD_SCREEN_HEIGHT = 480;

  static void init();
  // The screen's dots per inch on a phone; 200 on a desktop.
  static float getDpi();

  static sv::Vector2 screenScale;
  static bool isInit;
  static float inverseWidth;
  static float inverseHeight;
};

}  // namespace kits
