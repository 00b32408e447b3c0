#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// An outfielder has the ball: a second to see it, then the play finishes.
class FieldedOutfieldState : public NamedState<FieldedOutfieldState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "FieldedOutfieldState";
  static constexpr float kShowTime = 1;

  explicit FieldedOutfieldState(MatchContext& match) : NamedState(StateID::FieldedOutfield, match) {}

  void DoBeforeEntering() override { fTime = kShowTime; }
  void Reason() override;


 private:
  float fTime = 0;
};

}  // namespace baseball
