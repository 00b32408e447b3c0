#pragma once
#include <string_view>

#include "basketball/suite/court/ShootBase.h"

namespace suite {

// The computer shooter: it shoots a fixed delay after each new position, exactly on the arc
// but turned by a random aim error of up to `_shootOffset` degrees.
class BasketBall_ShootAI : public ShootBase {
 public:
  static constexpr std::string_view kClassName = "BasketBall_ShootAI";

  float _shootDelayTime = 0.8f;
  float _shootOffset = 5;

  void OnDisable() override;
  void Update() override;

  void Init() override;
  using ShootBase::ResetPos;
  void ResetPos(float angle, float z, PositionDirection dir) override;
  void ClearBalls() override;
  void OnGoal(GoalType type) override;
  void OnFail() override;
  // A start while already started keeps the one wait that runs.
  void OnGameStart(bool on) override;
  bool IsWaiting() const { return waiting_; }

 private:
  void WaitShoot();
  void AutoShoot();

  bool waiting_ = false;
  float waited_ = 0;
};

}  // namespace suite
