/*
 * Appends triangles to the vertex list, six vertices per quad or ribbon segment, with nothing
 * shared between them. Billboard reduces to Quad, while Ribbon builds its own strip; neither
 * clears what earlier calls added.
 */
#include "platform/render/WorldGeometry.h"

#include <algorithm>

namespace sv {

void WorldGeometry::Quad(const Vector3 corners[4], const Color& color, const Rect& uv) {
  const Color32 c(color);
  const Vector2 uvs[4] = {{uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()},
                          {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
  // The quad is split along the diagonal from corner 0 to corner 2, so corners must run around the
  // outline, starting at the one that takes the uv minimum.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices.push_back({corners[i], uvs[i], c});
}

void WorldGeometry::Billboard(const Vector3& centre, const Vector3& right, const Vector3& up,
                              const Color& color, const Rect& uv) {
  const Vector3 r = right * 0.5f;
  const Vector3 u = up * 0.5f;
  const Vector3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
  Quad(corners, color, uv);
}

// Needs an `along` entry for each point; fewer than two points add nothing.
void WorldGeometry::Ribbon(const std::vector<Vector3>& points, const std::vector<float>& along,
                           const RibbonStyle& style, const Vector3& eye) {
  const size_t n = points.size();
  if (n < 2) return;
  std::vector<Vector3> left(n), right(n);
  std::vector<Color32> colors(n);
  std::vector<float> widths(n);
  for (size_t i = 0; i < n; ++i) {
    widths[i] = style.startWidth + (style.endWidth - style.startWidth) * along[i];
    colors[i] = Color::Lerp(style.startColor, style.endColor, along[i]) * style.tint;
    // The direction runs from the previous point to the next, clamped at both ends, so
    // neighbouring segments share an edge at each bend.
    const Vector3 along = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
    Vector3 side = Vector3::Cross(along, eye - points[i]);
    // The cross product is zero when neighbours coincide or the strip points straight at the eye;
    // up stands in, as there is no direction to normalize.
    side = side.sqrMagnitude() > 0 ? side.normalized() : Vector3::up();
    left[i] = points[i] - side * (widths[i] * 0.5f);
    right[i] = points[i] + side * (widths[i] * 0.5f);
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    // v follows the point index, not `along` or distance: three points get 0, 0.5 and 1.
    const float v0 = static_cast<float>(i) / (n - 1);
    const float v1 = static_cast<float>(i + 1) / (n - 1);
    const WorldVertex a{left[i], {0, v0}, colors[i]}, b{right[i], {1, v0}, colors[i]};
    const WorldVertex c{right[i + 1], {1, v1}, colors[i + 1]}, d{left[i + 1], {0, v1}, colors[i + 1]};
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
  }
}

}  // namespace sv
