#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// A fielder with the ball reached a base: the play is over, or it goes on.
class BaseWithBallState : public NamedState<BaseWithBallState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "BaseWithBallState";

  explicit BaseWithBallState(MatchContext& match) : NamedState(StateID::BaseWithBall, match) {}

  void Reason() override;

};

}  // namespace baseball
