#pragma once

namespace suite {

// How a goal was made: the ball touched the ring, nothing, or the backboard.
enum class GoalType { NORMAL = 0, CLEAR = 1, HOOP = 2 };
enum class ShootorType { PLAYER = 0, COMPETITOR = 1 };
// Which way a shooter steps aside from a shared point, so two balls never overlap.
enum class PositionDirection { CENTER = 0, LEFT = 1, RIGHT = 2 };
enum class HoopBonusType { NONE = 0, SCORE = 1, BALL = 2, TIME = 3 };

// A shooting position: degrees around the hoop and distance from the shooter's origin.
struct ShootPoint {
  float angle = 0;
  float z = 0;
};

}  // namespace suite
