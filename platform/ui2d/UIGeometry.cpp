/*
 * Builds an upright quad, listing area corners and texture corners in the same order so that each
 * corner gets its matching texture point.
 */
#include "platform/ui2d/UIGeometry.h"

namespace sv {

UIQuad UIQuad::Of(const Rect& a, const Rect& t) {
  UIQuad q;
  q.corners = {Vector2{a.xMin(), a.yMin()}, Vector2{a.xMin(), a.yMax()},
               Vector2{a.xMax(), a.yMax()}, Vector2{a.xMax(), a.yMin()}};
  q.uv = {Vector2{t.xMin(), t.yMin()}, Vector2{t.xMin(), t.yMax()}, Vector2{t.xMax(), t.yMax()},
          Vector2{t.xMax(), t.yMin()}};
  return q;
}

}  // namespace sv
