#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The ball has been hit: waits for a catch or for the ball to come down, and calls a grounder
// landing next to home plate foul where the rules say so.
class HitInAirState : public NamedState<HitInAirState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "HitInAirState";

  explicit HitInAirState(MatchContext& match) : NamedState(StateID::HitInAirState, match) {}

  void DoBeforeEntering() override;
  void Reason() override;


 private:
  // The result is caught before the ball comes down.
  static bool IsCaughtInTheAir(EHitResult result);
};

}  // namespace baseball
