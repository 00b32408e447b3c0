#include "platform/core/Screen.h"

namespace sv {
namespace {
int screenWidth = 540;
int screenHeight = 960;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
float Screen::dpi() { return 160.0f; }
void Screen::SetSize(int width, int height) {
  screenWidth = width > 0 ? width : 1;
  screenHeight = height > 0 ? height : 1;
}

}  // namespace sv
