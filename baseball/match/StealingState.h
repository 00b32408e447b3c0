#pragma once
#include "baseball/match/MatchState.h"

namespace baseball {

// The steal plays out for three seconds, the camera following the throw after half a second.
class StealingState : public NamedState<StealingState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "StealingState";
  static constexpr float kPlayTime = 3;
  static constexpr float kCameraTurn = 2.5f;

  explicit StealingState(MatchContext& match) : NamedState(StateID::Stealing, match) {}

  void DoBeforeEntering() override;
  void Reason() override;

 private:
  float fTime = 0;
};

}  // namespace baseball
