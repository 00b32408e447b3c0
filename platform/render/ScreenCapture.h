#pragma once

#include "platform/render/Texture.h"

namespace sv {

// Game code's picture of the screen: the frame drawn this frame, read once it is drawn (after
// WaitForEndOfFrame). Headless runs draw nothing and read nothing.
class ScreenCapture {
 public:
  // Fills `into` with the drawn frame; false (and a log line) when nothing draws or `into` is
  // not the frame's size.
  static bool ReadScreen(Texture& into);
};

}  // namespace sv
