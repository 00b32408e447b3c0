/*
 * Gives the lane's physics and turn decisions as functions without state: the caller passes in
 * positions, speeds and counts and applies the answer. `PinWalls` and `BallWalls` differ in that
 * they change the caller's vectors directly.
 */
#include "sports/bowling/LaneRules.h"

#include <cmath>

namespace bowling {
namespace {

constexpr float kAssistGain = 10;
constexpr int kFinalFrameRound = 18;

// Beyond the wall at `wall` (on the side `sign` points to), the speed across it turns back.
bool Beyond(float at, float wall, float sign) { return (at - wall) * sign > 0; }

}  // namespace

Assist LaneRules::Rolling(const sv::Vector3& p, const sv::Vector3& v, float spin) {
  Assist assist;
  // Forward speeds are negative, so a value above -5.4 is a slower ball.
  const bool slow = v.z > kSlowest;
  if (p.x > kBandLeft && p.x < kBandRight) {
    if (p.z < kSpinZone) assist.torque = {0, 0, spin};
    // A slow ball drifts wider.
    if (slow) assist.force.x = kAssistGain * v.x;
  } else if (p.x > kGutterRight || p.x < kGutterLeft) {
    assist.guttered = true;
  }
  // The force has the sign of the speed and pushes a slow ball on: -4 gives -40. Past -12 the sign
  // is reversed and brakes: -13 gives 130. Between the two limits no z force acts.
  if (slow) assist.force.z = kAssistGain * v.z;
  if (v.z < kFastest) assist.force.z = -kAssistGain * v.z;
  return assist;
}

void LaneRules::PinWalls(const sv::Vector3& p, sv::Vector3& v) {
  if (p.y <= kWallsAbove) return;
  if (Beyond(p.z, kPinBackWall, -1)) v.z *= kWallBounce;
  if (Beyond(p.x, kWallRight, 1)) v.x *= kWallBounce;
  if (Beyond(p.x, kWallLeft, -1)) v.x *= kWallBounce;
}

void LaneRules::BallWalls(sv::Vector3& p, sv::Vector3& v) {
  if (p.y <= kWallsAbove) return;
  if (Beyond(p.z, kBallBackWall, -1)) {
    // `Beyond` is strict, so a ball put exactly on the wall is no longer beyond it, and its speed
    // isn't turned again unless it crosses once more.
    p.z = kBallBackWall;
    v.z *= kWallBounce;
  }
  if (Beyond(p.x, kWallRight, 1)) {
    p.x = kWallRight;
    v.x *= kWallBounce;
  }
  if (Beyond(p.x, kWallLeft, -1)) {
    p.x = kWallLeft;
    v.x *= kWallBounce;
  }
}

bool LaneRules::Shifted(const sv::Vector3& spot, const sv::Vector3& now) {
  return std::abs(now.x - spot.x) > kPinShift || std::abs(now.y - spot.y) > kPinShift ||
         std::abs(now.z - spot.z) > kPinShift;
}

Outcome LaneRules::Decide(int roundRef, int standing) {
  if (roundRef == 0) return standing > 0 ? Outcome::SecondThrow : Outcome::Strike;
  if (roundRef == 1) return standing > 0 ? Outcome::Failed : Outcome::Spare;
  return Outcome::Undecided;
}

TurnStep LaneRules::TwoPlayerNext(int roundRef, int player, int standing, bool lastStrike) {
  constexpr int kTenth = 18;
  if (roundRef < kTenth) {
    const bool frameOver = roundRef % 2 == 1 || standing == 0;
    // Rounds 4 and 5 both lead to 6: a strike skips the frame's second round. This is where the
    // same player resumes after the other's turn.
    if (frameOver) return {roundRef - roundRef % 2 + 2, true, true};
    return {roundRef + 1, false, false};
  }
  // Round 19 with 3 pins left passes the turn, but after a strike in round 18 the player goes on
  // to round 20. Player 1 never passes here; the round just counts on.
  const bool passes = player == 0 && (roundRef >= 20 || (roundRef == 19 && !lastStrike && standing != 0));
  if (passes) return {roundRef, true, true};
  return {roundRef + 1, false, standing == 0};
}

// Before round 18 only odd or even matters and `standBattleCount` is ignored; from 18 on, a new
// rack comes only when no pin stands.
bool LaneRules::FullRack(int roundRef, int standBattleCount) {
  if (roundRef < kFinalFrameRound) return roundRef % 2 == 1;
  return standBattleCount == 0;
}

float LaneRules::SlideX(float target, float startX, float floorHalf, float ballHalf) {
  const float left = startX - floorHalf;
  const float right = startX + floorHalf;
  // Limits the ball's edges, not its centre: with a start of 0, a floor half of 0.5 and a ball
  // half of 0.1, a target of 0.45 becomes 0.4.
  if (target - ballHalf < left) return left + ballHalf;
  if (target + ballHalf > right) return right - ballHalf;
  return target;
}

}  // namespace bowling
