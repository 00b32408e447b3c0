#pragma once
#include <functional>
#include <optional>

#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"

namespace sv {

// What the rooms that read the pointer share without knowing each other: the ray through a
// screen point (set by the drawing room from the main camera) and whether the UI took the
// pointer this frame (set by the UI event system, so colliders behind a panel get nothing).
class Pointer {
 public:
  using RayProvider = std::function<std::optional<Ray>(Vector2 screen)>;

  static void SetRayProvider(RayProvider provider);
  // Absent when nothing draws the scene yet (no main camera).
  static std::optional<Ray> ScreenPointToRay(Vector2 screen);

  static bool overUI();
  static void SetOverUI(bool over);
};

}  // namespace sv
