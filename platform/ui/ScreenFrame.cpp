/*
 * Maps local rectangles of an element to screen rectangles, either scaled but not turned, or as
 * the upright box around the turned shape.
 */
#include "platform/ui/ScreenFrame.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace sv {

float ScreenFrame::angle() const { return Mathf::Atan2(axisX.y, axisX.x) * Mathf::Rad2Deg; }

Rect ScreenFrame::Unrotated(const Rect& local) const {
  const Vector2 s = scale();
  return Rect(origin + Vector2::Scale(local.position(), s), Vector2::Scale(local.size(), s));
}

Rect ScreenFrame::Bounds(const Rect& local) const {
  const Vector2 corners[] = {ToScreen(local.min()), ToScreen({local.xMin(), local.yMax()}),
                             ToScreen(local.max()), ToScreen({local.xMax(), local.yMin()})};
  Vector2 lo = corners[0], hi = corners[0];
  // After a turn a different corner can be the extreme one, so all four are compared: a unit
  // square turned 45 degrees needs a box about 1.41 wide.
  for (const Vector2& c : corners) {
    lo = Vector2::Min(lo, c);
    hi = Vector2::Max(hi, c);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace sv
