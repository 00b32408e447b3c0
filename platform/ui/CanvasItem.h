#pragma once
#include <optional>

#include "platform/math/Rect.h"

namespace sv {

class Graphic;

// One element of a canvas as drawn and hit: what the branch above it adds.
struct CanvasItem {
  Graphic* graphic = nullptr;
  float alpha = 1.0f;         // the canvas groups above, multiplied
  std::optional<Rect> clip;   // the masks above, intersected, in screen pixels
  bool blocksRaycasts = true;  // no canvas group above lets the pointer through
};

}  // namespace sv
