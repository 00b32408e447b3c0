#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The tutorial's last panel; its button leaves the scene.
class ShowEndOfTutorialsState : public NamedState<ShowEndOfTutorialsState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "ShowEndOfTutorialsState";

  explicit ShowEndOfTutorialsState(MatchContext& match) : NamedState(StateID::ShowEndOfTutorials, match) {}

  void DoBeforeEntering() override { screen().ShowEndOfTutorials(); }

};

}  // namespace baseball
