/*
 * Works out bar steps, aim and serve speed from the arguments alone; the bar's direction is the
 * one value written back, through `delta`.
 */
#include "sports/tennis/TennisRules.h"

#include <algorithm>
#include <cmath>

namespace tennis {

float TennisRules::PowerBarStep(float fill, float& delta, float slowdown, float speed, float dt) {
  // Without the floor of 0.2, an empty bar would have a rate of zero and never rise.
  float rate = std::max(fill, 0.2f);
  if (fill > 0.95f && delta > 0) rate /= slowdown;
  const float next = std::clamp(fill + rate * dt * speed * delta, 0.0f, 1.0f);
  if ((delta < 0 && next < 0.03f) || (delta > 0 && next > 0.99f)) delta = -delta;
  return next;
}

bool TennisRules::Reaches(float sideways) { return std::fabs(sideways) <= kReach; }

float TennisRules::AimX(float dx, float sensitivity, float moveRange) {
  return std::clamp(-dx * sensitivity, -moveRange, moveRange);
}

sv::Vector3 TennisRules::ServeVelocity(const sv::Vector3& dir, float force, float fill,
                                       float upForce) {
  // With force 11, the speed along `dir` runs from 8.8 at an empty bar to 12.1 at a full one.
  return dir * (force * 0.8f + force * fill * 0.3f) + sv::Vector3{0, 1, 0} * upForce;
}

bool TennisRules::MatchPoint(int player, int opponent, int pointsToWin) {
  return player == pointsToWin - 1 || opponent == pointsToWin - 1;
}

}  // namespace tennis
