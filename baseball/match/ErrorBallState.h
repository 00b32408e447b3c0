#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// A fielder muffed the ball: the fielders go again and the play finishes a second after the
// ball is fielded.
class ErrorBallState : public NamedState<ErrorBallState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "ErrorBallState";
  static constexpr float kAfterFielded = 1;

  explicit ErrorBallState(MatchContext& match) : NamedState(StateID::ErrorBall, match) {}

  void DoBeforeEntering() override;
  void Reason() override;

};

}  // namespace baseball
