#pragma once
#include "basketball/suite/court/ShotTypes.h"
#include "platform/math/Vector3.h"

namespace suite {

// The arc of a shot: its flight time from the distance, the side step that keeps two shooters
// one ball apart, and the launch velocity that reaches ring height after the flight time.
struct ShotArc {
  struct Settings {
    float distanceMinZ = 1;
    float distanceMaxZ = 7.17f;
    float flyTimeMin = 1.1f;
    float flyTimeMax = 1.5f;
    float ballRadius = 0.13f;
    // Largest yaw a launch takes, either side of straight at the hoop: the forward-speed term
    // z * tan(yaw) grows without bound towards 90 degrees.
    float maxYaw = 30;
  };

  // Linear through (min distance, min time) and (max distance, max time); not clamped.
  static float FlyTime(const Settings& s, float z);
  // Degrees under which one ball diameter is seen at distance z.
  static float SideStep(const Settings& s, float z);
  // The angle after the side step of a direction.
  static float PlacedAngle(const Settings& s, float angle, float z, PositionDirection dir);
  // The launch velocity in the shooter's frame. `zVelocity` forward, `yaw` the ball's local yaw
  // in degrees (wrapped to -180..180 and clamped to the playable range), `height` ring above
  // ball, `gravityY` the current (negative) gravity, `flyTime` the flight time.
  static sv::Vector3 LaunchVelocity(const Settings& s, float zVelocity, float yaw, float height,
                                    float gravityY, float flyTime);
};

}  // namespace suite
