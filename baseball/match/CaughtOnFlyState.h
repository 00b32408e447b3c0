#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// A fielder caught the ball in the air: a second to see it, then the play finishes.
class CaughtOnFlyState : public NamedState<CaughtOnFlyState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "CaughtOnFlyState";
  static constexpr float kShowTime = 1;

  explicit CaughtOnFlyState(MatchContext& match) : NamedState(StateID::CaughtOnFlyState, match) {}

  void DoBeforeEntering() override;
  void Reason() override;


 private:
  float fTime = 0;
};

}  // namespace baseball
