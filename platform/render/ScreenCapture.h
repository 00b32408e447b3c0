#pragma once

#include "platform/render/Texture.h"

namespace sv {

// Game code's picture of the screen: the frame drawn this frame, read once it is drawn (after
// WaitForEndOfFrame). Headless runs draw nothing and read nothing.
class ScreenCapture {
 public:
  // Asks for this frame to be drawn, so that it can be read at its end: a run that draws only
  // the frames it takes pictures of draws this one too. A request made after the frame's
  // drawing holds for the next frame.
  static void RequestFrame();
  // Fills `into` with the drawn frame; false (and a log line) when nothing draws or `into` is
  // not the frame's size.
  static bool ReadScreen(Texture& into);
};

}  // namespace sv
