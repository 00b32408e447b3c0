#pragma once
#include <string_view>

#include "basketball/suite/modes/SingleModelController.h"

namespace suite {

// The free-throw mode: every shot from the free-throw spot; each miss costs a ball, and without balls a relive is offered.
class FreeThrowController : public SingleModelController {
 public:
  static constexpr std::string_view kClassName = "FreeThrowController";
  ShootPoint _fixPoint{0, 4.6f};

  void Start() override;
  void StartGame() override;
  void OnGoal(GoalType type) override;
  void OnFail() override;
  void TimeOutDoSomething() override;
  void Relive(int extra) override;
  void GameOver() override;

};

}  // namespace suite
