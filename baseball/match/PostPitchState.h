#pragma once
#include <string>

#include "baseball/match/MatchState.h"

namespace baseball {

// Ball or strike: updates the count with its caption, turns strike three into a strikeout and
// ball four into a walk, then moves on to the running play of the pitch or to the finish.
class PostPitchState : public NamedState<PostPitchState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "PostPitchState";
  // The batter sets off for first this long after ball four.
  static constexpr float kWalkDelay = 0.6f;

  explicit PostPitchState(MatchContext& match) : NamedState(StateID::PostPitch, match) {}

  void DoBeforeEntering() override;
  void Reason() override;

  // No caption during a steal, a wild pitch or a passed ball.
  bool ShouldShowText() const;

  // The caption of a strike or ball that leaves the count at strikes-balls (before strike
  // three and ball four).
  static std::string StrikeText(int strikes, int balls);
  static std::string BallText(int strikes, int balls);

 private:
  void ShowMissedSwing() const;
  void CountStrike() const;
  void CountBall() const;
  // The pitch got past the catcher: a wild pitch or a passed ball.
  bool IsWildPitchOrPassedBall() const;
};

}  // namespace baseball
