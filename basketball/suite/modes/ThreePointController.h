#pragma once
#include <string_view>
#include <vector>

#include "basketball/suite/modes/SingleModelController.h"

namespace suite {

// The three-point mode: five shots from each of five spots against the clock; the game ends when the clock runs out or after the 25th shot.
class ThreePointController : public SingleModelController {
 public:
  static constexpr std::string_view kClassName = "ThreePointController";
  static constexpr int kShotsPerSpot = 5;
  static constexpr int kSpots = 5;
  std::vector<ShootPoint> _shootPoints{{-60, 6.4f}, {-30, 6.4f}, {0, 6.4f}, {30, 6.4f}, {60, 6.4f}};
  int _pointIndex = 0;
  int _ballShoot = 0;
  bool _ballClear = false;

  void Start() override;
  void StartGame() override;
  void OnGoal(GoalType type) override;
  void OnFail() override;
  void TimeOutDoSomething() override;
  void Relive(int extra) override;
  void GameOver() override;
  void BallShoot() override;
  // The spot of the shots now, the last one past the table's end.
  const ShootPoint& CurrentSpot() const;
};

}  // namespace suite
