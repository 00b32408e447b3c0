#pragma once
#include <string_view>

#include "basketball/suite/modes/SingleModelController.h"

namespace suite {

// The arcade mode: a number of balls, each goal or miss uses one; the game ends with the last.
class ArcadeController : public SingleModelController {
 public:
  static constexpr std::string_view kClassName = "ArcadeController";

  void Start() override;
  void StartGame() override;
  void OnGoal(GoalType type) override;
  void OnFail() override;
  void TimeOutDoSomething() override;
  void Relive(int extra) override;
  void GameOver() override;
  // No bonus ever shows and the energy never drains: a full bar doubles to the end.
  void Update() override {}
};

}  // namespace suite
