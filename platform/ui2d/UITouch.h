#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace sv {

class UICamera;

// One touch as the 2D toolkit follows it from press to release. Positions and deltas are in
// screen pixels from the bottom-left corner.
struct UITouch {
  int id = -1;
  Vector2 position;
  // Movement since the last frame, and since the press.
  Vector2 delta;
  Vector2 totalDelta;
  // The object the touch went down on, and the UI camera that saw it there.
  Ref<GameObject> pressed;
  Ref<UICamera> camera;
  bool dragStarted = false;
  // Cleared once the touch has moved too far to count as a click.
  bool clickable = true;
};

}  // namespace sv
