#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The substitution dialog; left by Restart once a substitute is chosen or the dialog is closed.
class ShowChangeState : public NamedState<ShowChangeState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "ShowChangeState";

  explicit ShowChangeState(MatchContext& match) : NamedState(StateID::ShowChange, match) {}

  void DoBeforeEntering() override { driver().ShowChange(); }
};

}  // namespace baseball
