#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The end of a half inning: a second later the books of the half inning are closed and its
// dialog opens; leaving changes sides and saves the career.
class ShowEndOfInningState : public NamedState<ShowEndOfInningState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "ShowEndOfInningState";
  static constexpr float kDelay = 1;

  explicit ShowEndOfInningState(MatchContext& match) : NamedState(StateID::ShowEndOfInning, match) {}

  void DoBeforeEntering() override;
  void DoBeforeLeaving() override;


 private:
  // The half inning's books are closed before its dialog opens.
  void EndHalfInning();
};

}  // namespace baseball
