/*
 * Turns key names into KeyCode values by searching a table whose order mirrors the enum, so that
 * an entry's index is its code.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace sv {
namespace {

// Each name sits at its enumerator's index, so a key added to the enum needs its name at the same
// place here.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None", "Escape", "Space", "Return", "Backspace", "Tab", "UpArrow", "DownArrow",
    "LeftArrow", "RightArrow", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1",
    "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "LeftShift",
    "RightShift", "LeftControl", "RightControl", "F1", "F2", "F3", "F4", "F5"};

}  // namespace

KeyCode KeyFromName(std::string_view name) {
  if (name == "Back") return KeyCode::Escape;
  for (size_t i = 1; i < kNames.size(); ++i) {
    if (name == kNames[i]) return static_cast<KeyCode>(i);
  }
  return KeyCode::None;
}

}  // namespace sv
