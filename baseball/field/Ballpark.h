#pragma once
#include "platform/math/Vector3.h"

namespace baseball {

// The drawn ballpark in field coordinates: grass, the dirt infield with its bases and mound,
// chalk foul lines, the outfield wall with the home-run zone behind it, foul poles, the foul
// walls round behind home and the stands. The ground, walls, poles and zones carry the
// collision layers the ball and the wall look-ups read.
class Ballpark {
 public:
  // Distance from home plate to the outfield wall down the lines and to centre field.
  static constexpr float kWallAtLines = 95.0f;
  static constexpr float kWallAtCentre = 120.0f;
  static constexpr float kWallHeight = 3.0f;
  // How far behind home plate, along both lines, the foul walls run round.
  static constexpr float kFoulWallBehindHome = 18.0f;

  // Names the six collision layers (when the scene has not already) and builds the park.
  static void Build();
  // The wall's distance from home plate for a hit angle in degrees (0 to 90).
  static float WallDistance(float angle);
  // The point moved over the ground (its height kept) to lie at least `margin` inside the
  // outfield wall and the foul walls behind home plate; a point well inside stays as it is.
  static sv::Vector3 KeepInside(const sv::Vector3& point, float margin);
};

}  // namespace baseball
