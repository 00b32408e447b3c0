#pragma once
#include "platform/math/Vector3.h"

namespace bowling {

// What the rolling assist does to the ball in one physics step.
struct Assist {
  sv::Vector3 force;   // a continuous force for this step
  sv::Vector3 torque;  // a continuous torque for this step
  bool guttered = false;  // the ball is in a gutter: it keeps only its forward speed
};

// How a counted throw ends the attempt.
enum class Outcome { SecondThrow, Strike, Spare, Failed, Undecided };

// What follows a counted throw of the two-player game.
struct TurnStep {
  int roundRef = 0;         // the round of the next throw (of the player who keeps the ball)
  bool switchTurn = false;  // the other player throws next, from the round they stopped at
  bool fullRack = false;    // ten pins for the next throw, else the standing ones come back
  bool operator==(const TurnStep&) const = default;
};

// The places of the lane and what the lane does at them. The lane runs toward negative z from
// the ball's starting point; forward speeds are negative.
class LaneRules {
 public:
  static constexpr float kBandLeft = -0.5988111f;
  static constexpr float kBandRight = 0.5124278f;
  static constexpr float kGutterLeft = -0.6567712f;
  static constexpr float kGutterRight = 0.5975179f;
  static constexpr float kSpinZone = -4.2f;
  static constexpr float kCameraSwitch = -6.417155f;
  static constexpr float kDeck = -9.703122f;
  static constexpr float kWallRight = 0.876f;
  static constexpr float kWallLeft = -0.97f;
  static constexpr float kPinBackWall = -10.7f;
  static constexpr float kBallBackWall = -10.39347f;
  static constexpr float kWallsAbove = -0.6f;
  static constexpr float kSlowest = -5.4f;  // MIN_BALL_ROLLING_SPEED
  static constexpr float kFastest = -12;    // MAX_BALL_ROLLING_SPEED
  static constexpr float kWallBounce = -0.2f;
  static constexpr float kPinShift = 0.12f;  // further than this from its spot, a pin is down

  // The assist for a ball at `p` moving at `v` with `spin` about the lane axis.
  static Assist Rolling(const sv::Vector3& p, const sv::Vector3& v, float spin);
  // The deck's walls for a pin: beyond one, the velocity across it is turned back and damped.
  static void PinWalls(const sv::Vector3& p, sv::Vector3& v);
  // The deck's walls for the ball: beyond one, it is put back on the wall as well.
  static void BallWalls(sv::Vector3& p, sv::Vector3& v);
  // A pin moved off its starting spot on any axis.
  static bool Shifted(const sv::Vector3& spot, const sv::Vector3& now);
  // The decision after throw `roundRef` (0 first, 1 second) with `standing` pins left.
  static Outcome Decide(int roundRef, int standing);
  // Whether the throw after `roundRef` gets a full rack rather than the standing pins back.
  static bool FullRack(int roundRef, int standBattleCount);
  // The two-player game after throw `roundRef` (even a first throw, odd a second; the tenth
  // frame is 18 to 20) of player `player` (0 or 1), with `standing` pins left and `lastStrike`
  // when the throw before it was a strike. A frame of the first nine ends at its second throw
  // or a strike, and the turn passes; in the tenth, player 1 passes after the third throw, or
  // after the second when it left pins and followed no strike; player 2's tenth ends the game.
  static TurnStep TwoPlayerNext(int roundRef, int player, int standing, bool lastStrike);
  // Where a slide to `target` puts a ball of half-width `ballHalf` on a floor of half-width
  // `floorHalf` around the starting x.
  static float SlideX(float target, float startX, float floorHalf, float ballHalf);
};

}  // namespace bowling
