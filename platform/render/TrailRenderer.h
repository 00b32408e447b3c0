#pragma once
#include <deque>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

namespace sv {

// A ribbon left behind by its moving object. A point is added once the object has moved
// `minVertexDistance` from the newest one and goes after `time` seconds of scaled time; the
// width and colour run from the start values at the object to the end values at the oldest
// point. A trail switched on again starts empty, so it never joins an old path to a new one.
class TrailRenderer : public Renderer {
 public:
  static constexpr std::string_view kClassName = "TrailRenderer";
  float time = 5.0f;
  float startWidth = 0.1f;
  float endWidth = 0.0f;
  Color startColor = Color::white();
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float minVertexDistance = 0.1f;
  bool emitting = true;

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;

  void PrepareDraw() override;
  void BuildGeometry(const Camera& camera, WorldGeometry& out) const override;
  Bounds bounds() const override;
  void OnEnable() override;

 private:
  struct Point {
    Vector3 position;
    float born;
  };
  std::deque<Point> points_;  // oldest first
};

}  // namespace sv
