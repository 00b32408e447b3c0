#pragma once
#include "platform/math/Vector3.h"
#include "sports/tennis/TennisRules.h"

namespace tennis {

// Where things stand on the court. The court runs along z with the net at z = 0; the player
// is on the near (negative z) side, the opponent beyond the net, their baselines at -3.75 and
// 3.75; the court is 5 wide.
struct CourtLayout {
  static constexpr float kBaseline = TennisRules::kFarBaseline;
  static constexpr float kHalfWidth = 2.5f;
  static constexpr float kNetHeight = 0.9f;
  static constexpr float kPlayerZ = -3.4f;
  static constexpr float kOpponentZ = 3.4f;
  static constexpr float kBallDiameter = 0.16f;
  // The opponent's volume reaches this far in front of it, from this height up.
  static constexpr float kOpponentReachDepth = 3.2f;
  static constexpr float kOpponentReachFloor = 0.25f;
  // The court volumes that a bouncing ball enters lie this high over the surface.
  static constexpr float kCourtVolumeHeight = 0.3f;
  static sv::Vector3 ServeSpot() { return {0, 1.6f, kPlayerZ - 0.2f}; }
  static sv::Vector3 OpponentServeSpot() { return {0, 1.5f, kOpponentZ - 1.2f}; }
};

}  // namespace tennis
