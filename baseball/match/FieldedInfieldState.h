#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// An infielder has the ball: either the play is over (two seconds to see it) or he throws to a
// base.
class FieldedInfieldState : public NamedState<FieldedInfieldState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "FieldedInfieldState";
  static constexpr float kShowTime = 2;

  explicit FieldedInfieldState(MatchContext& match) : NamedState(StateID::FieldedInfield, match) {}

  void DoBeforeEntering() override;
  void Reason() override;


 private:
  float fTime = 0;
  bool isFinish = false;  // the play ended when the ball was fielded
};

}  // namespace baseball
