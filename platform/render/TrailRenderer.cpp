/*
 * Drops and ages trail points in PrepareDraw() and builds a ribbon from them in BuildGeometry().
 * The ribbon begins at the object's present position, which is not stored, so it reaches the
 * object even between two dropped points.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace sv {

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::PrepareDraw() {
  // Points are stored oldest first, so expiry can stop at the first one still young enough.
  const float now = Time::time();
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  const Vector3 head = transform()->position();
  // Expiry has already run, so a trail that stops emitting still shrinks away.
  if (!emitting) return;
  if (points_.empty() || Vector3::Distance(points_.back().position, head) >= minVertexDistance) {
    points_.push_back({head, now});
  }
}

void TrailRenderer::BuildGeometry(const Camera& camera, WorldGeometry& out) const {
  if (points_.empty()) return;
  const float now = Time::time();
  std::vector<Vector3> points;
  std::vector<float> along;
  auto add = [&](const Vector3& p, float born) {
    points.push_back(p);
    // Age as a share of the lifetime: with time 5, a point born 2 seconds ago lies at 0.4.
    along.push_back(time > 0 ? std::clamp((now - born) / time, 0.0f, 1.0f) : 1.0f);
  };
  add(transform()->position(), now);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->born);
  out.texture = sharedMaterial() ? sharedMaterial()->mainTexture : nullptr;
  out.Ribbon(points, along, {startWidth, endWidth, startColor, endColor, tint()},
             camera.transform()->position());
}

Bounds TrailRenderer::bounds() const {
  return Around(transform()->position(), points_, [](const Point& p) { return p.position; });
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  Clear();
}

}  // namespace sv
