#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The play goes on after a base was touched: the next throw, until a fielder holds the ball on
// a base again.
class WatingFieldState : public NamedState<WatingFieldState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "WatingFieldState";

  explicit WatingFieldState(MatchContext& match) : NamedState(StateID::WatingField, match) {}

  void DoBeforeEntering() override;
  void Reason() override;

};

}  // namespace baseball
