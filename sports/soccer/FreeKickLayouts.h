#pragma once
#include <vector>

#include "platform/math/Vector2.h"

namespace soccer {

// The bottle layouts of the free-kick levels, easiest first: each bottle by its x across the
// goal mouth and the height it stands at (0 on the grass, higher on a stand).
class FreeKickLayouts {
 public:
  static constexpr float kBottleDepth = 0.45f;  // just behind the goal line
  static constexpr float kBottleHeight = 0.8f;
  static constexpr float kBottleWidth = 0.4f;

  static const std::vector<std::vector<sv::Vector2>>& Levels();
};

}  // namespace soccer
