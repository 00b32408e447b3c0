/*
 * Works out the screen's scale and inverse size once and keeps them in statics; the inverses are 0
 * until init() runs.
 */
#include "kits/helpers/MyScreen.h"

#include "platform/core/Screen.h"

namespace kits {

sv::Vector2 MyScreen::screenScale;
bool MyScreen::isInit = false;
float MyScreen::inverseWidth = 0;
float MyScreen::inverseHeight = 0;

void MyScreen::init() {
  // Later calls change nothing, even if the screen size has changed since. A 1600 x 960 screen
  // gives a scale of 2 by 2.
  if (isInit) return;
  isInit = true;
  const float width = static_cast<float>(sv::Screen::width());
  const float height = static_cast<float>(sv::Screen::height());
  screenScale = {width / STANDARD_SCREEN_WIDTH, height / STANDARD_SCREEN_HEIGHT};
  inverseWidth = 1 / width;
  inverseHeight = 1 / height;
}

float MyScreen::getDpi() {
#ifdef __ANDROID__
  return sv::Screen::dpi();
#else
  return 200;
#endif
}

}  // namespace kits
