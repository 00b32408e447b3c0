#pragma once
#include <string>

#include "platform/math/Vector2.h"

namespace hub {

// Device classes that scenes use to lighten themselves: a small phone (by screen size), a
// phone that should drop its trees and a good phone (by model), and the scale of the screen
// against the layout size the scenes were made for. Worked out once, on first use.
class GlobalDefine {
 public:
  static constexpr float STANDARD_SCREEN_WIDTH = 480;
  static constexpr float STANDARD_SCREEN_HEIGHT = 800;

  static void init();
  static bool IsSmallPhone();
  static bool IsGoodPhone();
  static bool IsDeleTree();
  static sv::Vector2 screenScale();
  // Forgets the values, so the next use works them out again (a test changes the screen).
  static void Reset() { isInit = false; }

 private:
  static inline sv::Vector2 screenScale_;
  static inline bool smallPhone = false;
  static inline bool deleTree = false;
  static inline bool goodPhone = true;
  static inline bool isInit = false;
};

}  // namespace hub
