#pragma once
#include <string_view>

#include "basketball/suite/modes/SingleModelController.h"

namespace suite {

// The not-miss mode: goals cost nothing, each miss costs a ball; without balls a relive is offered.
class NotMissController : public SingleModelController {
 public:
  static constexpr std::string_view kClassName = "NotMissController";

  void Start() override;
  void StartGame() override;
  void OnGoal(GoalType type) override;
  void OnFail() override;
  void TimeOutDoSomething() override;
  void Relive(int extra) override;
  void GameOver() override;

};

}  // namespace suite
