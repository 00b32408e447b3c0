#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The user chooses whether a runner tries for an extra base; the dialog's choice leaves the
// state.
class GoExtraBaseState : public NamedState<GoExtraBaseState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "GoExtraBaseState";

  explicit GoExtraBaseState(MatchContext& match) : NamedState(StateID::GoExtraBase, match) {}

  void DoBeforeEntering() override { driver().ShowGoExtraBase(); }
  void DoBeforeLeaving() override;

};

}  // namespace baseball
