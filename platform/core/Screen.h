#pragma once
#include <optional>
#include <string>
#include <vector>

namespace sv {

// A display mode: its size in pixels and how many times a second it is drawn.
struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;

  // "1280 x 720 @ 120Hz".
  std::string ToString() const;
  bool operator==(const Resolution&) const = default;
};

// The drawable size the games read, in pixels; screen points have the origin bottom-left.
//
// A game may also ask for a display mode (`SetResolution`) and read the modes the display
// offers (`resolutions`). The window installs a `Display` that answers both from the real
// display; without one (headless runs) the modes are a fixed list and a request is only
// recorded, since there is nothing to change.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static void SetSize(int width, int height);

  // The full-screen modes the display offers, smallest first.
  static std::vector<Resolution> resolutions();
  // Asks for a `width` x `height` mode, full screen or windowed, at `refreshRate` Hz (0: the
  // display's own rate). The display takes the mode nearest to it.
  static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
  static bool fullScreen();
  // The last mode asked for, if any.
  static std::optional<Resolution> requested();

  class Display {
   public:
    virtual ~Display() = default;
    virtual std::vector<Resolution> Modes() const = 0;
    virtual void Apply(const Resolution& mode, bool fullScreen) = 0;
  };
  // The display requests go to; none returns to the headless list. The caller keeps it alive
  // while it is set.
  static void SetDisplay(Display* display);

  // What a run without a display offers.
  static std::vector<Resolution> HeadlessModes();
};

}  // namespace sv
