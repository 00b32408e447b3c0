#pragma once
#include <vector>

#include "platform/math/Vector3.h"

namespace soccer {

// Where the defensive wall stands for a ball on a spot: across the line from the ball to the
// near post, 11 m in front of the ball, with fewer figures the wider the angle to the goal.
class WallRules {
 public:
  static constexpr float kDistance = 11;  // from the ball, in depth
  static constexpr float kSpacing = 0.5f;

  // The ball's angle off the goal's centre line, in degrees (positive when left of it).
  static float Angle(const sv::Vector3& ball);
  // Figures in the wall at that angle: 6 within 10 degrees, then 5, 4, 3 and 2 beyond 40.
  static int FigureCount(float angle);
  // Whether the near post is the left one (otherwise the right).
  static bool NearPostLeft(float angle) { return angle > 0; }
  // The figures' spots on the ground, the first nearest the post's line.
  static std::vector<sv::Vector3> Spots(const sv::Vector3& ball, const sv::Vector3& nearPost,
                                        int count);
};

}  // namespace soccer
