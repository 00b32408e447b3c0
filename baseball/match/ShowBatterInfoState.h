#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The batter's information and choice dialog (the tutorial's warm-up hint when a tutorial half
// inning begins); left only by the dialog's actions.
class ShowBatterInfoState : public NamedState<ShowBatterInfoState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "ShowBatterInfoState";

  explicit ShowBatterInfoState(MatchContext& match) : NamedState(StateID::ShowBatterInfo, match) {}

  void DoBeforeEntering() override;
};

}  // namespace baseball
