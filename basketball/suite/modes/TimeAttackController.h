#pragma once
#include <string_view>

#include "basketball/suite/modes/SingleModelController.h"

namespace suite {

// The time-attack mode: as many points as the clock allows, from random spots.
class TimeAttackController : public SingleModelController {
 public:
  static constexpr std::string_view kClassName = "TimeAttackController";

  void Start() override;
  void StartGame() override;
  void OnGoal(GoalType type) override;
  void OnFail() override;
  void TimeOutDoSomething() override;
  void Relive(int extra) override;
  void GameOver() override;

};

}  // namespace suite
