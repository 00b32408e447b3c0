#pragma once
#include <optional>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace sv {

// Where a UI element lies on the screen: its pivot, and the screen vectors of one local unit
// along its x and y axes (which carry its rotation and scale).
struct ScreenFrame {
  Vector2 origin;
  Vector2 axisX{1.0f, 0.0f};
  Vector2 axisY{0.0f, 1.0f};

  Vector2 ToScreen(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
  // Rotation of the element on the screen, degrees counter-clockwise.
  float angle() const;
  Vector2 scale() const { return {axisX.magnitude(), axisY.magnitude()}; }
  // A local rectangle as the screen rectangle that, turned by angle() about the origin, covers
  // the element's rectangle.
  Rect Unrotated(const Rect& local) const;
  // The screen box around a local rectangle.
  Rect Bounds(const Rect& local) const;
};

}  // namespace sv
