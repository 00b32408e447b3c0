#pragma once

namespace sv {

// The drawable size the games read, in pixels; screen points have the origin bottom-left.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static void SetSize(int width, int height);
};

}  // namespace sv
