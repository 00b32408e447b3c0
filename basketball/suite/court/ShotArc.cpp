/*
 * Pure calculations for a shot, with no state of their own: ShootBase takes flight time and
 * placing from here first, then the launch velocity.
 */
#include "basketball/suite/court/ShotArc.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace suite {

// Halfway, at z = 4.085, the defaults give 1.3 s. The two distances must differ, or this divides
// by zero.
float ShotArc::FlyTime(const Settings& s, float z) {
  return s.flyTimeMax + (z - s.distanceMaxZ) * (s.flyTimeMin - s.flyTimeMax) /
                            (s.distanceMinZ - s.distanceMaxZ);
}

float ShotArc::SideStep(const Settings& s, float z) {
  // The cosine rule for two sides z and a base of 2 * ballRadius; z = 2 gives about 7.45 degrees.
  // The clamp covers z below the radius, where acos would have no result.
  float cosine = 1 - 2 * s.ballRadius * s.ballRadius / (z * z);
  return std::acos(sv::Mathf::Clamp(cosine, -1.0f, 1.0f)) * sv::Mathf::Rad2Deg;
}

float ShotArc::PlacedAngle(const Settings& s, float angle, float z, PositionDirection dir) {
  if (dir == PositionDirection::LEFT) return angle + SideStep(s, z);
  if (dir == PositionDirection::RIGHT) return angle - SideStep(s, z);
  return angle;
}

sv::Vector3 ShotArc::LaunchVelocity(const Settings& s, float zVelocity, float yaw, float height,
                                    float gravityY, float flyTime) {
  // Euler angles may come as 350, which has to count as -10 before the clamp.
  float wrapped = sv::Mathf::DeltaAngle(0, yaw);
  float clamped = sv::Mathf::Clamp(wrapped, -s.maxYaw, s.maxYaw);
  float x = zVelocity * std::tan(clamped * sv::Mathf::Deg2Rad);
  // Solves height = y * t + g * t * t / 2 for y: height 1, gravity -9.81 and 1.5 s give about
  // 8.02.
  float y = (height - 0.5f * gravityY * flyTime * flyTime) / flyTime;
  return {x, y, zVelocity};
}

}  // namespace suite
