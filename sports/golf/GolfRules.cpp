/*
 * Limits the stored level and a drag's power to their ranges.
 */
#include "sports/golf/GolfRules.h"

#include <algorithm>

namespace golf {

int GolfRules::ClampLevel(int stored, int levelCount) {
  // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
  return std::clamp(stored, 0, std::max(levelCount - 1, 0));
}

float GolfRules::Power(const sv::Vector3& start, const sv::Vector3& end, float modifier,
                       float maxForce) {
  return std::clamp(sv::Vector3::Distance(end, start) * modifier, 0.0f, maxForce);
}

}  // namespace golf
