#pragma once
#include <string>

namespace bowling {

// The screen-size classes the menu's pictures and fonts were made for, by the screen's area in
// pixels. The pictures are laid out for a 480 x 800 screen.
struct ScreenDensity {
  static constexpr int HDPI = 1;
  static constexpr int MDPI = 2;
  static constexpr int LDPI = 3;
  static constexpr int XHDPI = 4;
  static constexpr int HDPI_BELOW = 382721;
  static constexpr int MDPI_BELOW = 152801;
  static constexpr int LDPI_BELOW = 76241;
  static constexpr int XHDPI_BELOW = 1900000;
  static constexpr float kLayoutWidth = 480;
  static constexpr float kLayoutHeight = 800;

  // HDPI, MDPI or LDPI.
  static int of(int width, int height);
  // The same with XHDPI above HDPI, as the fonts have it.
  static int ofFonts(int width, int height);
  // The font that stands in for `font` on a screen of class `density` (XHDPI to LDPI); any
  // font without a stand-in stays.
  static std::string scaledFont(const std::string& font, int density);
};

}  // namespace bowling
