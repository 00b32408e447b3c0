#pragma once
#include "platform/math/Vector3.h"

namespace golf {

// The numbers of a golf stroke, apart from the scene.
class GolfRules {
 public:
  // The level to play for the stored "Level": a value past either end plays the nearest level.
  static int ClampLevel(int stored, int levelCount);
  // The power of a drag from `start` to `end`: its length times `modifier`, at most `maxForce`.
  static float Power(const sv::Vector3& start, const sv::Vector3& end, float modifier,
                     float maxForce);
  // The strike: from the drag's end back toward its start, the drag's length times the power.
  static sv::Vector3 Impulse(const sv::Vector3& start, const sv::Vector3& end, float power) {
    return (start - end) * power;
  }
};

}  // namespace golf
