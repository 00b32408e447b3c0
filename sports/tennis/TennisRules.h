#pragma once
#include "platform/math/Vector3.h"

namespace tennis {

// The decisions of the match that need no scene: the serve's power bar, the out line, the
// opponent's reach, the aim of a swipe, the serve's speed and the match length progression.
class TennisRules {
 public:
  static constexpr float kFarBaseline = 3.75f;  // world z of the opponent's baseline
  static constexpr float kReach = 1.3f;         // sideways distance the opponent returns from
  static constexpr float kPowerShot = 0.8f;     // bar fill above which a serve is a power serve
  static constexpr float kDiamondShot = 0.95f;  // and above which it earns a diamond
  static constexpr int kLongestMatch = 5;

  // One frame of the power bar: the fill moves by its rate (the fill itself, at least 0.2, cut
  // by `slowdown` near the top while rising) and turns at the ends; `delta` is +1 or -1.
  static float PowerBarStep(float fill, float& delta, float slowdown, float speed, float dt);
  // A ball the player hit that touches the ground beyond the far baseline.
  static bool IsOut(bool playerHit, float z) { return playerHit && z > kFarBaseline; }
  static bool Reaches(float sideways);
  // The sideways aim of a swipe `dx` pixels long: a swipe right aims toward negative x.
  static float AimX(float dx, float sensitivity, float moveRange);
  static sv::Vector3 ServeVelocity(const sv::Vector3& dir, float force, float fill,
                                   float upForce);
  static bool EarnsDiamond(float fill, bool bonus) { return fill > kDiamondShot && !bonus; }
  // A court volume's verdict: through the net the last hitter loses, anywhere else it wins.
  static bool PlayerWins(bool net, bool playerHit) { return net != playerHit; }
  // The points to win after a won match, from the stored value: 1, 2, ... 5, then 1 again.
  static int NextPointsToWin(int stored) { return stored < kLongestMatch ? stored + 1 : 1; }
  // Match point: either side one point from `pointsToWin`.
  static bool MatchPoint(int player, int opponent, int pointsToWin);
};

}  // namespace tennis
