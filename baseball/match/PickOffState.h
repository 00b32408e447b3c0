#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The pick-off throw plays out for three seconds; the count stays as it was.
class PickOffState : public NamedState<PickOffState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "PickOffState";
  static constexpr float kPlayTime = 3;

  explicit PickOffState(MatchContext& match) : NamedState(StateID::PickOff, match) {}

  void DoBeforeEntering() override;
  void Reason() override;

 private:
  float fTime = 0;
};

}  // namespace baseball
