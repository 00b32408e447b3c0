/*
 * Signs the unsigned angle by the 2D cross product; zero counts as positive.
 */
#include "platform/math/Vector2.h"

namespace sv {

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

}  // namespace sv
