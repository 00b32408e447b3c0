/*
 * Derives the ratios from a screen size; For works on the size it is given, while the readers
 * share one stored result.
 */
#include "baseball/foundation/ui/GlobalScrInfo.h"

#include "platform/core/Screen.h"

namespace baseball {

// For 1920 x 1080: ratio 1.778, width 853.3, fit 1.067 and pixelAdjust 0.444.
GlobalScrInfo::Ratios GlobalScrInfo::For(int screenWidth, int screenHeight) {
  Ratios r;
  r.screenWHRatio = float(screenWidth) / float(screenHeight);
  r.screenRatioWidth = r.screenWHRatio * float(MANUAL_HEIGHT);
  r.screenWidthFit = r.screenRatioWidth / float(STANDARD_SCREEN_WIDTH);
  r.pixelAdjust = float(MANUAL_HEIGHT) / float(screenHeight);
  return r;
}

const GlobalScrInfo::Ratios& GlobalScrInfo::Values() {
  static const Ratios values = For(sv::Screen::width(), sv::Screen::height());
  return values;
}

}  // namespace baseball
