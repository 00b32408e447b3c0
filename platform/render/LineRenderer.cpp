/*
 * Turns a list of points into a ribbon facing the camera. WorldPoints() resolves the object's
 * space and the loop, and both the geometry and the bounds start from its result, so the two agree
 * on where the line runs.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"

namespace sv {

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " of " +
                    std::to_string(positionCount()) + " points");
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  // Unlike SetPosition(), a bad index is not logged and reads as the origin.
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return positions_[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  std::vector<Vector3> points = positions_;
  if (!useWorldSpace) {
    for (Vector3& p : points) p = transform()->TransformPoint(p);
  }
  // Closing needs three points, since two would only retrace the same segment. The copy added here
  // counts as a point of its own.
  if (loop && points.size() > 2) points.push_back(points.front());
  return points;
}

void LineRenderer::BuildGeometry(const Camera& camera, WorldGeometry& out) const {
  const std::vector<Vector3> points = WorldPoints();
  const size_t n = points.size();
  if (n < 2) return;
  std::vector<float> along;
  // Fractions go by point number, not by distance. Four looped points become five, at 0, 0.25,
  // 0.5, 0.75 and 1, so the end width and colour fall back on the first point. The check above
  // keeps n - 1 from being zero.
  for (size_t i = 0; i < n; ++i) along.push_back(static_cast<float>(i) / (n - 1));
  out.texture = sharedMaterial() ? sharedMaterial()->mainTexture : nullptr;
  out.Ribbon(points, along, {startWidth, endWidth, startColor, endColor, tint()},
             camera.transform()->position());
}

Bounds LineRenderer::bounds() const {
  const std::vector<Vector3> points = WorldPoints();
  if (points.empty()) return Renderer::bounds();
  return Around(points[0], points, [](const Vector3& p) { return p; });
}

}  // namespace sv
