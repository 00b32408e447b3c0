#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// A wild pitch or passed ball: its caption, the runners' advance, and the finish three seconds
// later.
class WildPitchState : public NamedState<WildPitchState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "WildPitchState";
  static constexpr float kPlayTime = 3;

  explicit WildPitchState(MatchContext& match) : NamedState(StateID::WildPitch, match) {}

  void DoBeforeEntering() override;
};

}  // namespace baseball
