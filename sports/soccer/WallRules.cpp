/*
 * Works out the wall's angle, size and spots from positions alone, keeping no state.
 */
#include "sports/soccer/WallRules.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace soccer {

using sv::Mathf;

float WallRules::Angle(const sv::Vector3& ball) {
  // The direction from the ball to the origin, the goal's middle. A ball at x -10, z -20 gives 90
  // - 63.4, about 26.6 degrees, hence four figures.
  const sv::Vector3 d = (-ball).normalized();
  return 90 - std::atan2(d.z, d.x) * Mathf::Rad2Deg;
}

int WallRules::FigureCount(float angle) {
  const float a = std::fabs(angle);
  if (a < 10) return 6;
  if (a < 20) return 5;
  if (a < 30) return 4;
  if (a < 40) return 3;
  return 2;
}

std::vector<sv::Vector3> WallRules::Spots(const sv::Vector3& ball, const sv::Vector3& nearPost,
                                          int count) {
  const float side = Mathf::Sign(Angle(ball));
  const sv::Vector3 toPost = nearPost - ball;
  // Where the line from the ball toward the post meets the plane kDistance in front of the ball.
  const float reach = std::fabs(toPost.z) > 1e-6f ? kDistance / toPost.z : 0;
  const sv::Vector3 meet = ball + toPost * reach;
  std::vector<sv::Vector3> spots;
  // The first figure stands half a metre outside the line to the post, the second on it, and the
  // rest go on inward.
  for (int i = 0; i < count; ++i) {
    spots.push_back({meet.x - side * kSpacing + side * kSpacing * static_cast<float>(i), 0,
                     meet.z});
  }
  return spots;
}

}  // namespace soccer
