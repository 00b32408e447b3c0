#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"

namespace bowling {

// The bowling game's view of touches and keys: the lane, its menu and its statistics read input
// through it. With multi-touch off (as the bowling scenes set it when they wake) only the first
// finger down counts, so a second finger never steals the ball or presses a second button.
class InputHelper {
 public:
  // A copy of the current touches (only the first one with multi-touch off).
  static std::vector<sv::Touch> touches();
  static int touchCount();
  static std::vector<sv::Touch> GetTouches() { return touches(); }
  static bool multiTouchEnabled() { return multiTouch_; }
  static void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
  // Whether the key went down this frame, by its code or by its name ("Escape", "A", ...); an
  // unknown name is logged and reads as up.
  static bool GetKeyDown(sv::KeyCode code);
  static bool GetKeyDown(std::string_view name);

  // A slot for one touch made in code (TouchCreator); the game itself never fills it.
  static std::optional<sv::Touch> touch;

 private:
  static bool multiTouch_;
};

}  // namespace bowling
