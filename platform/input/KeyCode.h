#pragma once
#include <string>
#include <string_view>

namespace sv {

// Keys the games read. Escape doubles as the Android back key.
enum class KeyCode {
  None, Escape, Space, Return, Backspace, Tab, UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  LeftShift, RightShift, LeftControl, RightControl, F1, F2, F3, F4, F5,
  Count
};

// "Escape", "Space", "A", "Alpha1", ... and "Back" for Escape; None for an unknown name.
KeyCode KeyFromName(std::string_view name);

}  // namespace sv
