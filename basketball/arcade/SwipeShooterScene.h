#pragma once

namespace arcade {

// The standalone swipe shooter's court, registered by name as kName: a floor, a hoop on its
// board, a back wall to aim at and the ball on its turning stand in front of the hoop.
class SwipeShooterScene {
 public:
  static constexpr const char* kName = "Basketball.SwipeShooter";
  static constexpr float kStandHeight = 1.2f;  // the waiting ball above the floor
  static constexpr float kRingHeight = 3.05f;

  static void Register();
  static void Build();
};

}  // namespace arcade
