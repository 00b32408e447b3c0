#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The end of the game: the statistics are booked at once, the box score three seconds later.
// The box score's button leaves the scene, so the state is never left.
class ShowEndOfGameState : public NamedState<ShowEndOfGameState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "ShowEndOfGameState";
  static constexpr float kDelay = 3;

  explicit ShowEndOfGameState(MatchContext& match) : NamedState(StateID::ShowEndOfGame, match) {}

  void DoBeforeEntering() override;

};

}  // namespace baseball
