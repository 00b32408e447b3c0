#pragma once
#include <vector>

#include "sports/golf/GolfTypes.h"

namespace golf {

// The five course pieces, each a template: fairways on the course layer, rails, the cup with
// its flag and the trigger named "Hole". The ball starts at the origin of each.
class GolfCourses {
 public:
  static constexpr int kCourseLayer = 8;

  // Registers the templates and returns the levels that use them, in order.
  static std::vector<GolfLevelData> Register();
};

}  // namespace golf
