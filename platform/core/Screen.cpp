/*
 * Holds the drawable size, the full-screen flag and the last requested mode, and forwards mode
 * requests to a Display when one is set. SetResolution does not itself change what width and
 * height report; that goes through SetSize.
 */
#include "platform/core/Screen.h"

#include <algorithm>
#include <string>

#include "platform/log/Debug.h"

namespace sv {
namespace {
int screenWidth = 540;
int screenHeight = 960;
bool screenFullScreen = false;
std::optional<Resolution> lastRequest;
Screen::Display* display = nullptr;
}  // namespace

std::string Resolution::ToString() const {
  return std::to_string(width) + " x " + std::to_string(height) + " @ " +
         std::to_string(refreshRate) + "Hz";
}

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
float Screen::dpi() { return 160.0f; }
void Screen::SetSize(int width, int height) {
  // A zero or negative size becomes 1, so dividing by the width or height can't divide by zero.
  screenWidth = width > 0 ? width : 1;
  screenHeight = height > 0 ? height : 1;
}

std::vector<Resolution> Screen::HeadlessModes() {
  return {{540, 960, 60}, {960, 540, 60}, {1280, 720, 60}, {1920, 1080, 60}};
}

std::vector<Resolution> Screen::resolutions() {
  return display ? display->Modes() : HeadlessModes();
}

void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
  // A refused size also leaves the recorded request and the full-screen flag unchanged.
  if (width <= 0 || height <= 0) {
    Debug::LogWarning("Screen: no resolution " + std::to_string(width) + " x " +
                      std::to_string(height) + "; the display is left as it is");
    return;
  }
  // A negative rate is stored as 0, which asks for the display's own rate.
  lastRequest = Resolution{width, height, std::max(refreshRate, 0)};
  screenFullScreen = fullScreen;
  if (display) display->Apply(*lastRequest, fullScreen);
}

bool Screen::fullScreen() { return screenFullScreen; }
std::optional<Resolution> Screen::requested() { return lastRequest; }
void Screen::SetDisplay(Display* newDisplay) { display = newDisplay; }

}  // namespace sv
