/*
 * Answers who should field a batted ball and whether he can get there in time, and bends a launch
 * to suit him when he cannot. Starting spots, angles and distances are stored per fielder first,
 * since the searches and timing estimates read those arrays. The late-fielder methods compare the
 * ball's travel time with the fielder's run to the point where their paths cross, then change the
 * launch's time or angle. The remaining helpers band grounder angles and decide whether a ball
 * landing near home plate should change between fair and foul.
 */
#include <cmath>

#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/BattedBallField.h"
#include "baseball/match/rules/FieldGeometry.h"

namespace baseball {
namespace {

using namespace field_geometry;

// A fielder's sprint: full speed after an acceleration of 13.5 units/s^2.
constexpr float kTopSpeed = 35.0f;
// Top speed is reached after 35 / 13.5, about 2.59 seconds. That quotient appears as a literal in
// the timing method, so these values have to change together.
constexpr float kAcceleration = 13.5f;

// Scans the fielders first..last in order; one replaces the best when strictly nearer, or when
// there is none yet.
template <class Gap>
void Scan(int first, int last, Gap gap, int& best, float& bestGap) {
  for (int i = first; i <= last; ++i) {
    const float g = gap(i);
    if (best == -1 || g < bestGap) {
      best = i;
      bestGap = g;
    }
  }
}

}  // namespace

void BaseballSim::ClearBattedBallFlags() {
  bBallPopOut = false;
  bBallPulled = false;
}

void BaseballSim::InitAngleAndDistanceFromHomeToFielder(int iFielder,
                                                        const sv::Vector3& v3Location) {
  if (iFielder < 0 || iFielder >= kFielderCount) return;
  av3InitialLocationOfFielders[iFielder] = v3Location;
  // An x of 0 is set to 90 directly, which also covers a fielder placed exactly at the origin,
  // where no direction exists.
  afAngleFromHomeToFielders[iFielder] =
      v3Location.x == 0 ? 90.0f : sv::Vector3::Angle(sv::Vector3::right(), v3Location);
  afDistanceFromHomeToFielders[iFielder] = v3Location.magnitude();
}

int BaseballSim::FindNearestLegalFielderForHitAngle(float fHitAngle, bool bPitcherLegal,
                                                    bool bInfieldersLegal,
                                                    bool bOutfieldersLegal) const {
  int best = -1;
  float bestGap = 359.0f;
  const auto gap = [&](int i) { return std::abs(fHitAngle - afAngleFromHomeToFielders[i]); };
  // Groups are scanned in a fixed order and a tie keeps the earlier fielder, so the pitcher wins
  // over an infielder with an equal gap. With no legal group the result is -1. Each range relies
  // on the position constants being consecutive.
  if (bPitcherLegal) Scan(kPitcher, kPitcher, gap, best, bestGap);
  if (bInfieldersLegal) Scan(kFirstBase, kShortstop, gap, best, bestGap);
  if (bOutfieldersLegal) Scan(kLeftField, kRightField, gap, best, bestGap);
  return best;
}

int BaseballSim::FindNearestLegalFielderForHitTarget(const sv::Vector3& v3HitTarget,
                                                     bool bCatcherLegal, bool bPitcherLegal,
                                                     bool bInfieldersLegal,
                                                     bool bOutfieldersLegal) const {
  int best = -1;
  float bestGap = 99999.0f;
  const auto gap = [&](int i) {
    return GroundLength(v3HitTarget - av3InitialLocationOfFielders[i]);
  };
  if (bCatcherLegal) Scan(kCatcher, kCatcher, gap, best, bestGap);
  if (bPitcherLegal) Scan(kPitcher, kPitcher, gap, best, bestGap);
  if (bInfieldersLegal) Scan(kFirstBase, kShortstop, gap, best, bestGap);
  if (bOutfieldersLegal) Scan(kLeftField, kRightField, gap, best, bestGap);
  return best;
}

float BaseballSim::GetRoughMinimumTimeNeededForFielderToGetToSpot(int iFielder,
                                                                  const sv::Vector3& v3Spot,
                                                                  bool bCanGoSuperFast) const {
  const sv::Vector3 spot(v3Spot.x, 0, v3Spot.z);
  const float d = sv::Vector3::Distance(av3InitialLocationOfFielders[iFielder], spot);
  const float b = bCanGoSuperFast ? 0.8f : 2.592592f;
  // The ground covered while accelerating, about 45.4 units in the normal case. A spot 80 units
  // away then takes 2.59 + 34.6 / 35, about 3.58 seconds, and the final factor reduces that to
  // about 2.5.
  const float sprintStart = b * kTopSpeed * 0.5f;
  const float time = d < sprintStart ? std::sqrt(2 * d / kAcceleration)
                                     : b + (d - sprintStart) / kTopSpeed;
  return time * 0.7f;
}

void BaseballSim::SendFielderToGrounder(int iFielder) {
  BattedBall().SetFielderForGroundBall(iFielder);
  BattedBall().SetFielderDirectionForHardGrounder(av3InitialLocationOfFielders[iFielder]);
}

// The direction comes from the batted ball while the location comes from iFielder, so
// SendFielderToGrounder must have been called for that same fielder. The distance is measured from
// the origin, not from the ball's start.
BaseballSim::Reach BaseballSim::ReachOf(const LaunchBallParams& p, int iFielder) const {
  const BattedBallField& field = BattedBall();
  const sv::Vector3 spot = field.Calculate2DIntersectionPoint(
      p.v3BallStartPos, AngleDirection(p.fHitAngle), av3InitialLocationOfFielders[iFielder],
      field.FielderDirectionForHardGrounder());
  return {GroundLength(spot), GetRoughMinimumTimeNeededForFielderToGetToSpot(iFielder, spot, true)};
}

bool BaseballSim::IsFielderLate(const LaunchBallParams& p, int iFielder, float speed) const {
  const Reach reach = ReachOf(p, iFielder);
  return reach.time > reach.spotDistance / speed;
}

void BaseballSim::SlowForLateFielder(LaunchBallParams& p, int iFielder, float speed) const {
  const Reach reach = ReachOf(p, iFielder);
  if (reach.time > reach.spotDistance / speed) {
    // Stretches the flight so that the ball and the fielder meet at the spot. If the spot is 60
    // units out and he needs 2 seconds, the ball is slowed to 30 units per second, and an
    // fDistance of 90 takes 3 seconds.
    p.fTime = p.fDistance / (reach.spotDistance / reach.time);
  }
}

void BaseballSim::TurnTowardLateFielder(LaunchBallParams& p, int iFielder, float speed) const {
  if (!IsFielderLate(p, iFielder, speed)) return;
  const float fielderAngle = afAngleFromHomeToFielders[iFielder];
  // Closes half the gap to the fielder: a hit at 50 with him at 40 becomes 45. Lateness is then
  // computed again for the new path, and only if he is still late is the ball aimed straight at
  // him.
  p.fHitAngle += (p.fHitAngle - fielderAngle) * -0.5f;
  if (IsFielderLate(p, iFielder, speed)) p.fHitAngle = fielderAngle;
}

float BaseballSim::BandGrounderAngle(float a) {
  if (a > 0 && a < 40) return 30;
  if (a < 50) return 45;
  if (a < 80) return 60;
  if (a < 90) return 85;
  return a;
}

bool BaseballSim::OverrideLandingSpot(float split, bool foulToFair) const {
  const BattedBallField& field = BattedBall();
  if (!field.IsLandingPositionVeryCloseToHomePlate()) return false;
  const sv::Vector3 p = field.BallPosition();
  const sv::Vector3 v = field.BallVelocity();
  // Follow the roll out to 25 units along the nearer foul line and see which side it ends on.
  float projected;
  if (fFinalHitAngleUsed < split) {
    // With x 5, z 2 and velocity 10, -2, reaching x 25 takes 2 units of time and z ends at -2, on
    // the foul side. When the ball is not moving outward along x, one unit of time is projected
    // instead.
    const float s = v.x > 0 ? (25 - p.x) / v.x : 1.0f;
    projected = p.z + v.z * s;
  } else {
    const float s = v.z > 0 ? (25 - p.z) / v.z : 1.0f;
    projected = p.x + v.x * s;
  }
  // Zero counts as fair in both directions, so a ball ending exactly on the line is never turned
  // foul but can be turned fair.
  return foulToFair ? projected >= 0 : projected < 0;
}

bool BaseballSim::ShouldWeOverrideAFairLandingSpotOnAGrounder() const {
  return OverrideLandingSpot(25.0f, false);
}

bool BaseballSim::ShouldWeOverrideAFoulLandingSpotOnAGrounder() const {
  return OverrideLandingSpot(45.0f, true);
}

}  // namespace baseball
