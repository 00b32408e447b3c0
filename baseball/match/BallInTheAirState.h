#pragma once
#include "baseball/match/MatchState.h"
#include "platform/math/Vector2.h"

namespace baseball {

// The pitch on its way, for at most three seconds: the steal, the catcher's throw, a pick-off,
// contact, the batter backing away or being hit, and the end of the pitch as a ball or strike.
class BallInTheAirState : public NamedState<BallInTheAirState, MatchState> {
 public:
  static constexpr std::string_view kClassName = "BallInTheAirState";
  static constexpr float kPitchTime = 3;
  static constexpr float kStealStart = 2.4f;
  static constexpr float kCatcherThrow = 0.1f;
  static constexpr float kTestSwing = 0.7f;
  static constexpr float kBatterDistance = 3;
  static constexpr float kCatchDistance = 3;
  static constexpr float kTapHintDistance = 4;
  static constexpr float kReactionFade = 0.2f;

  explicit BallInTheAirState(MatchContext& match) : NamedState(StateID::BallInTheAirState, match) {}

  void DoBeforeEntering() override;
  void DoBeforeLeaving() override;
  void Reason() override;
  void Act() override;

 private:
  float time = 0;              // time left for the pitch
  bool bHitInThrow = false;    // the computer batter has been asked about this pitch
  bool bCatchThrow = false;    // the catcher has been told to catch it
  sv::Vector2 v2BallPos;       // the ball's ground position this frame
  sv::Vector2 v2Base{-2, -2};  // the catcher's catching point
  bool showTapHit = false;     // the tutorial's tap hint was shown on this pitch

  sv::Vector2 BallOnGround() const;
  void ShowTapHintOnce();
  void FollowSteal();
  void ReactToPitch();
  bool BacksAway() const;
};

}  // namespace baseball
