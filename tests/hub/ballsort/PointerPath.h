#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "tests/support/TestApp.h"

namespace hub::test {

// Where the main camera shows a world point.
inline sv::Vector2 OnScreen(const sv::Vector3& world) {
  const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(world);
  return {at.x, at.y};
}

// Presses at the first point, drags through the others in small steps (as a finger moves,
// so the physics steps see the way between) and releases at the last.
inline void DragThrough(sv::test::TestApp& t, const std::vector<sv::Vector2>& points) {
  constexpr int kSteps = 6;
  t.Press(points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    for (int step = 1; step <= kSteps; ++step) {
      t.Drag(sv::Vector2::Lerp(points[i - 1], points[i], static_cast<float>(step) / kSteps));
    }
  }
  t.Release(points.back());
  t.StepSeconds(0.1f);
}

}  // namespace hub::test
