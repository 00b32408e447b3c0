#pragma once

namespace baseball {

// Screen ratios against the 800 x 480 landscape design size, worked out once, from the screen
// size at the first read.
class GlobalScrInfo {
 public:
  static constexpr int STANDARD_SCREEN_WIDTH = 800;
  static constexpr int STANDARD_SCREEN_HEIGHT = 480;
  static constexpr int MANUAL_HEIGHT = 480;
  static constexpr int SENSITIVITY_X = 400;
  static constexpr int SENSITIVITY_Y = 10;

  // Width over height.
  static float screenWHRatio() { return Values().screenWHRatio; }
  // The screen's width in units of a 480-high screen.
  static float screenRatioWidth() { return Values().screenRatioWidth; }
  // That width as a share of the design width.
  static float screenWidthFit() { return Values().screenWidthFit; }
  // Design units per pixel of height.
  static float pixelAdjust() { return Values().pixelAdjust; }

  struct Ratios {
    float screenRatioWidth = 0;
    float screenWHRatio = 0;
    float screenWidthFit = 0;
    float pixelAdjust = 0;
  };
  static Ratios For(int screenWidth, int screenHeight);

 private:
  static const Ratios& Values();
};

}  // namespace baseball
