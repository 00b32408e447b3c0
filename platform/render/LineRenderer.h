#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

namespace sv {

// A camera-facing strip through a list of points, in world space or in the object's space.
// Width and colour run from the start values at the first point to the end values at the last.
class LineRenderer : public Renderer {
 public:
  static constexpr std::string_view kClassName = "LineRenderer";
  bool useWorldSpace = true;
  bool loop = false;  // joins the last point back to the first
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }
  // An index outside the points is logged and ignored.
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

  void BuildGeometry(const Camera& camera, WorldGeometry& out) const override;
  Bounds bounds() const override;

 private:
  std::vector<Vector3> WorldPoints() const;

  std::vector<Vector3> positions_;
};

}  // namespace sv
