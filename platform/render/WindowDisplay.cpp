/*
 * Connects Screen to one SDL window, in both directions. Modes turns SDL's list into sorted,
 * distinct resolutions, and Apply pushes a chosen one onto the window, then reports to Screen the
 * size that really resulted. Screen holds a plain pointer to this object, so the destructor has to
 * withdraw it.
 */
#include "platform/render/WindowDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/log/Debug.h"

namespace sv {

WindowDisplay::WindowDisplay(SDL_Window* window) : window_(window) { Screen::SetDisplay(this); }

WindowDisplay::~WindowDisplay() { Screen::SetDisplay(nullptr); }

std::vector<Resolution> WindowDisplay::Modes() const {
  const int display = SDL_GetWindowDisplayIndex(window_);
  std::vector<Resolution> modes;
  for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    const Resolution found{mode.w, mode.h, mode.refresh_rate};
    // SDL lists a mode once per pixel format.
    if (found.width > 0 && found.height > 0 &&
        std::find(modes.begin(), modes.end(), found) == modes.end()) {
      modes.push_back(found);
    }
  }
  // SDL's offscreen driver has a display of no size: it offers what a run without one does.
  if (modes.empty()) return Screen::HeadlessModes();
  // Smallest pixel count first, then slowest refresh: 1280x720 (921600 pixels) comes before
  // 1920x1080 (2073600), and 60 Hz before 120 Hz at equal area.
  std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
    return a.width * a.height != b.width * b.height ? a.width * a.height < b.width * b.height
                                                    : a.refreshRate < b.refreshRate;
  });
  return modes;
}

void WindowDisplay::Apply(const Resolution& mode, bool fullScreen) {
  if (fullScreen) {
    GoFullScreen(mode);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, mode.width, mode.height);
  }
  // Read back rather than copied from `mode`: full screen may settle on another size, and a
  // drawable can have more pixels than the window has units. An empty size is not passed on.
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w > 0 && h > 0) Screen::SetSize(w, h);
}

void WindowDisplay::GoFullScreen(const Resolution& mode) {
  const SDL_DisplayMode wanted{0, mode.width, mode.height, mode.refreshRate, nullptr};
  SDL_DisplayMode closest;
  // SDL returns null when no mode is large enough for the request.
  if (!SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(window_), &wanted, &closest)) {
    Debug::LogWarning("Screen: the display has no mode for " + mode.ToString() +
                      "; full screen at the desktop's own mode");
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  // Picks the mode that real full screen switches to, so it must precede the switch.
  SDL_SetWindowDisplayMode(window_, &closest);
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) {
    Debug::LogWarning(std::string("Screen: cannot go full screen: ") + SDL_GetError());
  }
}

}  // namespace sv
