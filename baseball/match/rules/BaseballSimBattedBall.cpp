/*
 * Turns an already decided hit result into a ball flight and launches it. The entry method spreads
 * the incoming angle, lets the routine for that result fill in height, distance and time, stores
 * the final angle and launches. Routines may also move the angle and tell the shared
 * BattedBallField which fielder or camera to use. Distance has to be set before time, because
 * SetSpeed derives one from the other.
 */
#include <cmath>
#include <string>

#include "baseball/foundation/save/GameData.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/BattedBallField.h"
#include "baseball/match/rules/FieldGeometry.h"
#include "baseball/match/rules/RulesRandom.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

using namespace field_geometry;
using R = EHitResult;
using Params = BaseballSim::LaunchBallParams;

// The direction of the end point seen from the start: -90 to 270 degrees, 90 straight up the
// third-base line (and whenever the flight has no run along x).
float CameraAngle(const sv::Vector3& delta) {
  if (delta.x == 0) return 90.0f;
  // The slope is folded into 0 to 90 degrees and the signs then pick the quadrant: x = -1, z = 1
  // gives t = 45 and an angle of 180 - 45 = 135.
  const float t = std::atan(std::abs(delta.z) / std::abs(delta.x)) * sv::Mathf::Rad2Deg;
  if (delta.x < 0) return delta.z < 0 ? 180.0f + t : 180.0f - t;
  return delta.z < 0 ? -t : t;
}

// Needs p.fDistance filled in first and a speed above zero; a distance of 72 at speed 96 gives a
// time of 0.75.
void SetSpeed(Params& p, float speed) { p.fTime = p.fDistance / speed; }

}  // namespace

BattedBallField& BaseballSim::BattedBall() const { return *links.battedBall; }

// Adds a random spread of up to eight degrees. Just outside either line the range is shifted so
// that the input cancels out: -6 draws from 1 to 9 and ends between -5 and 3, and an angle between
// 90 and 98 ends between 87 and 95.
float BaseballSim::SpreadHitAngle(float a) const {
  if (a > -8 && a < 0) return a + Random().Range(-a - 5, -a + 3);
  if (a > 90 && a < 98) return a + Random().Range(87 - a, 95 - a);
  return a + Random().Range(-8.0f, 8.0f);
}

void BaseballSim::DetermineHitBallPhysicsFromHitResultThenLaunchBall(float fHitAngle) {
  LaunchBallParams params;
  params.v3BallStartPos = BattedBall().BallPosition();
  params.hitResultToUse = hitResult;
  params.fHitAngle = SpreadHitAngle(fHitAngle);
  RunFlightRoutine(params);
  // DoLaunchBall reads the angle from this member, not from the parameters, so it must be stored
  // after the routine has moved the angle and before the launch.
  fFinalHitAngleUsed = params.fHitAngle;
  DoLaunchBall(params);
}

void BaseballSim::RunFlightRoutine(LaunchBallParams& p) {
  switch (p.hitResultToUse) {
    case R::HomeRun: return DetermineHitBallPhysics_HomeRun(p);
    case R::Double: return DetermineHitBallPhysics_TripleOrDouble(p);
    case R::Single: return DetermineHitBallPhysics_Single(p);
    case R::Popout:
      BattedBall().SetCameraBunt();
      return DetermineHitBallPhysics_PopoutFoulout(p);
    case R::Lineout: return DetermineHitBallPhysics_Lineout(p);
    case R::FlyOutRunnerOnThirdTags: return DetermineHitBallPhysics_FlyOutRunnerOnThirdTags(p);
    case R::ErrorOneBaseOnFlyBall:
      // An error flies exactly like the matching out. Only the parameters change; hitResult still
      // says error when the play is booked.
      p.hitResultToUse = R::FlyOut;
      return DetermineHitBallPhysics_FlyOut(p);
    case R::FlyOut: return DetermineHitBallPhysics_FlyOut(p);
    case R::ErrorOneBaseOnGrounderField:
      p.hitResultToUse = R::GroundOutPossibleDP;
      return DetermineHitBallPhysics_GroundOutPossibleDP(p);
    case R::GroundOutPossibleDP: return DetermineHitBallPhysics_GroundOutPossibleDP(p);
    case R::GroundOutPossibleFieldersChoice:
      return DetermineHitBallPhysics_GroundOutPossibleFieldersChoice(p);
    case R::GroundOutRunnersAdvance: return DetermineHitBallPhysics_GroundOutRunnersAdvance(p);
    case R::BuntPopout:
      BattedBall().SetCameraBunt();
      return DetermineHitBallPhysics_BuntPopout(p);
    case R::FoulBunt:
      BattedBall().SetCameraFreeze();
      return DetermineHitBallPhysics_FoulBunt(p);
    case R::SingleOnBunt:
    case R::InfieldSingle:
      BattedBall().SetCameraBunt();
      return DetermineHitBallPhysics_SingleOnBunt(p);
    case R::SacrificeBuntRunnersAdvance:
      BattedBall().SetCameraBunt();
      return DetermineHitBallPhysics_SacrificeBuntRunnersAdvance(p);
    case R::InfieldInGrounderLeadRunnerOut:
    case R::HitByPitch:
      if (ManOnBase(3)) BattedBall().SetCameraBunt();
      return DetermineHitBallPhysics_LeadRunnerOut(p);
    case R::InfieldSingleInHole: return DetermineHitBallPhysics_InfieldSingleInHole(p);
    default: return;
  }
}

void BaseballSim::DoLaunchBall(const LaunchBallParams& p) {
  const float angle = fFinalHitAngleUsed;
  const float distance = p.fDistance;
  // The negated test also refuses a NaN time, and a zero time would make the speed below a
  // division by zero.
  if (!(p.fTime > 0)) {
    sv::Debug::LogError("BaseballSim: hit result " +
                        std::to_string(static_cast<int>(p.hitResultToUse)) +
                        " has no flight; the ball is not launched");
    return;
  }
  const sv::Vector3& start = p.v3BallStartPos;
  sv::Vector3 end = start + AngleDirection(angle) * distance;
  // Set after the sum, so fHeight is the height of the end point itself and is not added to that
  // of the start.
  end.y = p.fHeight;
  const float speed = distance / p.fTime;
  const float wrapped = angle > 180 ? angle - 360 : angle;
  // The bend is zero at 45 degrees and grows toward the lines and with distance: angle 80 over 60
  // gives 35 / 70 * 60 / 30 = 1, and angle 10 gives -1.
  float bend = (wrapped - 45) / 70 * distance / 30;
  if (speed > 80) bend *= 1.1f;
  if (distance < 50) bend = 0;
  fCameraRelativeHitAngle = CameraAngle(end - start);
  BattedBall().LaunchBallAfterHit(start, end, speed * 0.25f, bend);
}

void BaseballSim::NameOutfieldersForExtraBaseHit(float fHitAngle) {
  const int primary = FindNearestLegalFielderForHitAngle(fHitAngle, false, false, true);
  // Center field backs up either corner. When center field is itself nearest, the partner is the
  // corner on the ball's side, left field above 45 degrees.
  int secondary = kCenterField;
  if (primary == kCenterField) secondary = fHitAngle > 45 ? kLeftField : kRightField;
  BattedBall().SetFielderToPursueHomeRunOrExtraBaseHit(primary);
  BattedBall().SetSecondaryFielderToPursueHomeRunOrExtraBaseHit(secondary);
}

void BaseballSim::DetermineHitBallPhysics_HomeRun(LaunchBallParams& p) {
  p.fHeight = 0;
  p.fDistance = Random().Range(100.0f, 110.0f);
  SetSpeed(p, Random().Range(95.0f, 120.0f));
  NameOutfieldersForExtraBaseHit(p.fHitAngle);
}

void BaseballSim::DetermineHitBallPhysics_TripleOrDouble(LaunchBallParams& p) {
  // A fair double goes into one of four gaps and comes off the wall turned by its yaw.
  struct Gap {
    float below, angle, yaw;
  };
  // Sorted by upper bound, because the loop takes the first gap whose bound lies above the angle:
  // 30 fails the first test and becomes 37 with yaw 20. The last bound equals the fair limit, so
  // every fair angle finds a gap.
  static constexpr Gap kGaps[] = {{30, 12, 40}, {45, 37, 20}, {60, 52, -20}, {90, 77, -40}};
  if (p.fHitAngle > 0 && p.fHitAngle < 90) {
    for (const Gap& gap : kGaps) {
      if (p.fHitAngle >= gap.below) continue;
      p.fHitAngle = gap.angle;
      BattedBall().SetAngleDouble(gap.yaw);
      break;
    }
  }
  p.fHeight = 0;
  p.fDistance = Random().Range(72.0f, 75.0f);
  SetSpeed(p, Random().Range(95.0f, 120.0f));
  NameOutfieldersForExtraBaseHit(p.fHitAngle);
}

void BaseballSim::DetermineHitBallPhysics_Single(LaunchBallParams& p) {
  const bool shortOne = Draw() < 0.5f;
  p.fHeight = 0;
  p.fDistance = shortOne ? Random().Range(7.0f, 12.0f) : Random().Range(43.0f, 45.0f);
  const float speed = shortOne ? 140.0f : 80.0f;
  SetSpeed(p, speed);
  const int outfielder = FindNearestLegalFielderForHitAngle(p.fHitAngle, false, false, true);
  SendFielderToGrounder(outfielder);
  BattedBall().SetSingleTypeIsGrounder(false);
  if (p.fHitAngle > 0 && p.fHitAngle < 90) SlowForLateFielder(p, outfielder, speed);
  const int infielder = FindNearestLegalFielderForHitAngle(p.fHitAngle, false, true, false);
  BattedBall().SetFielderDirectionForInfielderFeigningCatch(
      av3InitialLocationOfFielders[infielder]);
  if (shortOne) {
    // The short single passes at least ten degrees from the infielder who feigns the catch.
    const float a = afAngleFromHomeToFielders[infielder];
    if (p.fHitAngle > 0 && p.fHitAngle < 90) {
      // With the infielder at 40, a ball at 43 moves to 50 and one at 36 moves to 30.
      if (a < p.fHitAngle && p.fHitAngle < a + 10) p.fHitAngle = a + 10;
      if (a - 10 < p.fHitAngle && p.fHitAngle < a) p.fHitAngle = a - 10;
    }
    // These come after the push, which can carry the ball over a line: infielder 85 and ball 88
    // end at 95, infielder 5 and ball 3 at -5.
    if (p.fHitAngle <= 0) p.fHitAngle = -5;
    if (p.fHitAngle >= 90) p.fHitAngle = 95;
  }
  BattedBall().SetInfielderToFeignAtOutfieldSingle(infielder, 1.0f);
}

void BaseballSim::DetermineHitBallPhysics_PopoutFoulout(LaunchBallParams& p) {
  p.fHeight = 3.5f;
  p.fDistance = Random().Range(7.0f, 13.0f);
  p.fTime = Random().Range(0.7f, 1.0f);
  bBallPopOut = true;
}

void BaseballSim::DetermineHitBallPhysics_Lineout(LaunchBallParams& p) {
  const int infielder = FindNearestLegalFielderForHitAngle(p.fHitAngle, false, true, false);
  p.fHitAngle = afAngleFromHomeToFielders[infielder];
  const float d = afDistanceFromHomeToFielders[infielder];
  p.fHeight = 2;
  p.fDistance = Random().Range(d - 0.5f, d + 0.5f);
  SetSpeed(p, 90.0f);
  const sv::Vector3 spot = AngleDirection(p.fHitAngle) * p.fDistance + sv::Vector3(0, 2, 0);
  const float t = GetRoughMinimumTimeNeededForFielderToGetToSpot(infielder, spot, true);
  // The time is only lengthened, to let the infielder arrive: distance 27 takes 0.3, and a fielder
  // who needs 0.5 makes it 0.5. DoLaunchBall derives its speed from the time, so the ball slows
  // down.
  if (p.fHitAngle > -1 && p.fHitAngle < 91 && t > p.fTime) p.fTime = t;
}

float BaseballSim::FlyOutAngle(float fHitAngle) const {
  float angle = fHitAngle;
  // Angles from 5 to 80 pass unchanged. Others, foul ones included, are redrawn inside the lines,
  // and the first redraw is too low to trigger the second test.
  if (angle < 5) angle = static_cast<float>(Random().Range(10, 15));
  if (angle > 80) angle = static_cast<float>(Random().Range(75, 80));
  return angle;
}

void BaseballSim::DetermineHitBallPhysics_FlyOutRunnerOnThirdTags(LaunchBallParams& p) {
  p.fHitAngle = FlyOutAngle(p.fHitAngle);
  const sv::Vector3 wall = BattedBall().GetWallPosAndHeight(p.fHitAngle);
  // The ball comes down short of the wall: a wall 80 away gives w = 78.2 and a distance between
  // 68.2 and 78.2.
  const float w = 0.9775f * GroundLength(wall);
  p.fHeight = 2;
  p.fDistance = Random().Range(w - 10, w);
  SetSpeed(p, Random().Range(80.0f, 90.0f));
}

void BaseballSim::DetermineHitBallPhysics_FlyOut(LaunchBallParams& p) {
  p.fHitAngle = FlyOutAngle(p.fHitAngle);
  p.fHeight = 2;
  p.fDistance = Random().Range(60.0f, 70.0f);
  SetSpeed(p, Random().Range(80.0f, 90.0f));
}

void BaseballSim::DetermineHitBallPhysics_GroundOutPossibleDP(LaunchBallParams& p) {
  p.fHeight = 0;
  p.fDistance = Random().Range(12.0f, 13.0f);
  SetSpeed(p, 90.0f);
  const bool pitcherLegal = Draw() < 0.25f;
  int fielder = FindNearestLegalFielderForHitAngle(p.fHitAngle, pitcherLegal, true, false);
  const ScoreboardData& board = Board();
  // With a runner on first and fewer than two outs, a first baseman less than ten degrees from his
  // line gives up the ball to the second baseman. This must precede the lines below, which aim at
  // the chosen fielder.
  if (fielder == kFirstBase && ManOnBase(1) && board.Outs <= 1 && p.fHitAngle > -4 &&
      afAngleFromHomeToFielders[kFirstBase] < 10) {
    fielder = kSecondBase;
  }
  const bool inPlay = p.fHitAngle > -4 && p.fHitAngle < 94;
  const float a = afAngleFromHomeToFielders[fielder];
  if (inPlay) p.fHitAngle = Random().Range(a - 1, a + 1);
  SendFielderToGrounder(fielder);
  if (inPlay) TurnTowardLateFielder(p, fielder, 90.0f);
}

void BaseballSim::DetermineHitBallPhysics_GroundOutPossibleFieldersChoice(LaunchBallParams& p) {
  p.fHitAngle = BandGrounderAngle(p.fHitAngle);
  p.fHeight = 0;
  const float raw = Random().Range(30.0f, 35.0f);
  const float r = Draw();
  const bool doublePlayChance = ManOnBase(1) && Board().Outs < 2;
  // The slow speed needs all three: a draw of at most 0.1, no double-play chance and an angle of
  // at most 42.
  const float speed = r > 0.1f || doublePlayChance || p.fHitAngle > 42
                          ? Random().Range(85.0f, 90.0f)
                          : Random().Range(65.0f, 70.0f);
  p.fDistance = raw / 3.5f;
  SetSpeed(p, speed);
  const int fielder = FindNearestLegalFielderForHitAngle(p.fHitAngle, true, true, false);
  SendFielderToGrounder(fielder);
  if (p.fHitAngle > -1 && p.fHitAngle < 91) TurnTowardLateFielder(p, fielder, speed);
}

void BaseballSim::DetermineHitBallPhysics_GroundOutRunnersAdvance(LaunchBallParams& p) {
  // A ball near the first-base line is turned toward the middle before the banding, so 12 becomes
  // 32.
  if (p.fHitAngle > 0 && p.fHitAngle < 20) p.fHitAngle += 20;
  p.fHitAngle = BandGrounderAngle(p.fHitAngle);
  p.fHeight = 0;
  p.fDistance = Random().Range(8.0f, 9.0f);
  SetSpeed(p, 80.0f);
  const int fielder = FindNearestLegalFielderForHitAngle(p.fHitAngle, false, true, false);
  SendFielderToGrounder(fielder);
  if (p.fHitAngle > 0 && p.fHitAngle < 90) SlowForLateFielder(p, fielder, 80.0f);
}

void BaseballSim::DetermineHitBallPhysics_BuntPopout(LaunchBallParams& p) {
  p.fHitAngle = Random().Range(15.0f, 75.0f);
  p.fHeight = 2;
  p.fDistance = Random().Range(11.0f, 15.0f);
  p.fTime = Random().Range(0.5f, 0.7f);
  bBallPopOut = true;
}

void BaseballSim::DetermineHitBallPhysics_FoulBunt(LaunchBallParams& p) {
  // The side of the incoming angle is kept, but both ranges lie at least ten degrees outside fair
  // ground, which runs from 0 to 90.
  p.fHitAngle =
      p.fHitAngle > 45 ? Random().Range(100.0f, 120.0f) : Random().Range(-30.0f, -10.0f);
  p.fHeight = 0;
  p.fDistance = Random().Range(8.0f, 15.0f);
  SetSpeed(p, Random().Range(10.0f, 38.0f));
}

void BaseballSim::DetermineHitBallPhysics_SingleOnBunt(LaunchBallParams& p) {
  p.fHitAngle = p.fHitAngle > 45 ? Random().Range(70.0f, 85.0f) : Random().Range(3.0f, 10.0f);
  p.fHeight = 0;
  p.fDistance = Random().Range(5.0f, 6.0f);
  SetSpeed(p, Random().Range(15.0f, 20.0f));
  SendFielderToGrounder(FindNearestLegalFielderForHitAngle(p.fHitAngle, true, true, false));
}

void BaseballSim::DetermineHitBallPhysics_SacrificeBuntRunnersAdvance(LaunchBallParams& p) {
  p.fHitAngle = p.fHitAngle > 45 ? Random().Range(55.0f, 68.0f) : Random().Range(22.0f, 35.0f);
  p.fHeight = 0;
  p.fDistance = Random().Range(2.0f, 5.0f);
  const float speed = Random().Range(22.0f, 28.0f);
  SetSpeed(p, speed);
  SendFielderToGrounder(kPitcher);
  SlowForLateFielder(p, kPitcher, speed);
}

void BaseballSim::DetermineHitBallPhysics_LeadRunnerOut(LaunchBallParams& p) {
  const bool roller = p.hitResultToUse == R::HitByPitch;
  p.fHitAngle = Random().Range(42.0f, 48.0f);
  p.fHeight = 0;
  p.fDistance = roller ? Random().Range(1.0f, 2.0f) : Random().Range(3.0f, 5.0f);
  const float speed = Random().Range(30.0f, 40.0f);
  // The hit batter's roller dribbles away slower than its drawn speed; the reach test keeps
  // the drawn one.
  p.fTime = roller ? p.fDistance / 7 : p.fDistance / speed;
  SendFielderToGrounder(kPitcher);
  // A pitcher who would be late gets the ball at his own angle instead of the drawn one.
  if (IsFielderLate(p, kPitcher, speed)) p.fHitAngle = afAngleFromHomeToFielders[kPitcher];
}

void BaseballSim::DetermineHitBallPhysics_InfieldSingleInHole(LaunchBallParams& p) {
  // Aims between the third baseman and the shortstop, a shade nearer the shortstop: angles of 70
  // and 60 give 34.3 + 30.6 = 64.9.
  p.fHitAngle = 0.49f * afAngleFromHomeToFielders[kThirdBase] +
                0.51f * afAngleFromHomeToFielders[kShortstop];
  p.fHeight = 0;
  p.fDistance = Random().Range(12.0f, 15.0f) / 3.5f;
  SetSpeed(p, Random().Range(60.0f, 70.0f));
  SendFielderToGrounder(FindNearestLegalFielderForHitAngle(p.fHitAngle, true, true, false));
}

}  // namespace baseball
