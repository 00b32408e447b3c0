#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The pitcher's information and choice dialog (the tutorial's strike hint when a tutorial half
// inning begins); left only by the dialog's actions: pitch, relief or pick-off.
class ShowPitcherInfoState : public NamedState<ShowPitcherInfoState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "ShowPitcherInfoState";

  explicit ShowPitcherInfoState(MatchContext& match)
      : NamedState(StateID::ShowPitcherInfo, match) {}

  void DoBeforeEntering() override;
};

}  // namespace baseball
