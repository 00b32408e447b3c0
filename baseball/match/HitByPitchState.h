#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The batter was hit by the pitch: he takes first, and the play finishes three seconds later.
class HitByPitchState : public NamedState<HitByPitchState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "HitByPitchState";
  static constexpr float kPlayTime = 3;

  explicit HitByPitchState(MatchContext& match) : NamedState(StateID::HitByPitch, match) {}

  void DoBeforeEntering() override;
};

}  // namespace baseball
