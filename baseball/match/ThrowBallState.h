#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The pitch is being prepared: the computer pitcher throws at once, or the user's pitch
// controls wait for his release.
class ThrowBallState : public NamedState<ThrowBallState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "ThrowBallState";

  explicit ThrowBallState(MatchContext& match) : NamedState(StateID::ThrowBallState, match) {}

  void DoBeforeEntering() override;
  void Reason() override;
  void DoBeforeLeaving() override;
};

}  // namespace baseball
