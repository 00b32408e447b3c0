#pragma once
#include <vector>

#include "platform/core/Screen.h"

struct SDL_Window;

namespace sv {

// The window's display as Screen sees it: the modes SDL lists for the display the window is on
// (the headless list when it lists none, as on SDL's offscreen driver), and a requested mode
// applied to the window, full screen in the display mode nearest to it or as a window of that
// size. Installed in Screen while it lives.
class WindowDisplay : public Screen::Display {
 public:
  explicit WindowDisplay(SDL_Window* window);
  ~WindowDisplay() override;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  std::vector<Resolution> Modes() const override;
  void Apply(const Resolution& mode, bool fullScreen) override;

 private:
  void GoFullScreen(const Resolution& mode);

  SDL_Window* window_;
};

}  // namespace sv
