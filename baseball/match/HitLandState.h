#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The ball is on the ground: a home run or a foul finishes, else the fielders' report decides
// between an infielder, an outfielder and an error.
class HitLandState : public NamedState<HitLandState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "HitLandState";

  explicit HitLandState(MatchContext& match) : NamedState(StateID::HitLand, match) {}

  void DoBeforeEntering() override;
  void Reason() override;

};

}  // namespace baseball
