/*
 * Runs a batting challenge in which pitches come on a timer, the user swings at them, and fair
 * hits earn points until the target score is reached or the balls run out. Update() steps through
 * three states: throwball pitches and waits for contact, hitInAir follows the flight, and hitLand
 * pauses before the next pitch. Hit() only works out whether and when bat meets ball;
 * StepThrowball() launches the flight once that moment arrives. The carry is drawn at random and
 * limited by the wall, and Land() then turns it into points.
 */
#include "baseball/play/HitChallenge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "baseball/field/AnimationName.h"
#include "baseball/field/Bat.h"
#include "baseball/field/Batter.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/PlayerOutfitManager.h"
#include "baseball/field/SwingGeometry.h"
#include "baseball/field/TargetBox.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/play/DialogChallenge.h"
#include "baseball/play/UIPlayingChallenge.h"
#include "platform/log/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UITweener.h"

namespace baseball {
namespace {

using sv::Vector3;

void SetText(const sv::Ref<sv::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetShown(const sv::Ref<sv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The ground direction of a hit angle: +x turned toward +z.
Vector3 Direction(float angle) {
  const float radians = angle * 0.01745329f;
  return Vector3(std::cos(radians), 0, std::sin(radians));
}

}  // namespace

// Hooks this component into the ball, the camera and the rules engine. The ball's lambda reads
// isHomeRun at the moment of the bounce, so it follows the latest hit and not the value at
// start-up.
void HitChallenge::Awake() {
  MonoInstance::Awake();
  // Off the wall, a ball that is not the home run comes back at half speed.
  if (Ball) Ball->challengeBouncesOffWall = [this] { return !isHomeRun; };
  if (CameraManagerBaseBall* view = Camera()) view->links.angles = &angles_;
  if (sim) sim->links.battedBall = &field_;
}

void HitChallenge::Start() {
  Init();
  state = ChallengeState::throwball;
  // The first pitch comes once the start panel has gone, so that all of them can be seen.
  throwBallTime = DialogChallenge::kStartShown;
  isHit = false;
  hitScore = 0;
  hitStreakNum = 0;
  Platform::FlurryLogEvent(Flurry::BatterChallenge, FlurryType::GamePlay, 0);
  // A missing level key reads as 0, which gives the base target.
  const Targets targets = ForLevel(sv::Prefs::GetInt(kLevelKey, 0));
  TargetScore = targets.TargetScore;
  challengeBall = targets.challengeBall;
  SetText(TargetTxt, "TARGET : " + std::to_string(TargetScore));
  SetText(TimeTxt, "BALL : " + std::to_string(challengeBall));
  SetText(GameTargetTxt, std::to_string(TargetScore));
  if (screen) screen->UpdateScore(hitScore);
}

// Level 0 or below gives 1500 points and 7 balls. Each level up to kMaxLevel adds 500 points and 2
// balls, so level 1 asks for 2000 points with 9 balls; higher levels are held at the cap.
HitChallenge::Targets HitChallenge::ForLevel(int level) {
  if (level <= 0) return {1500, 7};
  const int l = std::min(level, kMaxLevel);
  return {1500 + 500 * l, 7 + 2 * l};
}

// Runs at the start and again before each pitch, so it must bear repeating: the first-start event
// is guarded by a saved flag, and the figures are fetched only while Batter is unset. It also puts
// the ball back with the pitcher and clears the last contact.
void HitChallenge::Init() {
  SettingData* settings = Settings();
  if (settings && !settings->FirstBatterChallengeStart) {
    settings->FirstBatterChallengeStart = true;
    Platform::FlurryLogEvent(Flurry::First, FlurryType::FirstBatterChallengeStart, 0);
  }
  if (!Batter) TakeFigures();
  if (Ball) Ball->SetTrailRender(false);
  if (Batter) {
    Batter->InitPosition(0);
    Batter->SetHandedness(EHandedness::Right);
    Batter->SetFacing(Player::FacingState::FacePitchingRubber, 0);
  }
  if (Pitcher) {
    Pitcher->InitPosition(PitchingRubberPos);
    Pitcher->SetFacing(Player::FacingState::FaceHomePlate, 0);
    Pitcher->LoopAnimation(AnimationName::idleThrow);
    if (Ball) Pitcher->ForceBallToPlayer(*Ball);
  }
  didHit = false;
  if (CameraManagerBaseBall* view = Camera()) view->Reset();
  MyTeamData* career = Career();
  if (career) career->tutorialsData.firstChallengeKick = true;
  if (screen) screen->InitRecord(career ? career->ChallengeRecrod : 0);
  PlaySound(SoundIds::CrowdNormal);
}

// If the outfit manager does not exist yet, Batter stays unset and the next Init() tries again.
// The swing settings are copied to the bat of each side, so a change of handedness keeps the same
// swing.
void HitChallenge::TakeFigures() {
  if (!PlayerOutfitManager::instance) return;
  Batter = PlayerOutfitManager::instance->Batter;
  Pitcher = PlayerOutfitManager::instance->Pitcher;
  if (!Batter) return;
  for (const Batter::BatterData& side : Batter->batters) {
    if (!side.bat) continue;
    side.bat->startAngle = batStartAngle;
    side.bat->endAngle = batEndAngle;
    side.bat->swingTime = batSwingTime;
    side.bat->angleCurve = batCurve;
  }
}

void HitChallenge::Update() {
  ShowLabels();
  const float dt = sv::Time::deltaTime();
  switch (state) {
    case ChallengeState::throwball:
      StepThrowball(dt);
      break;
    case ChallengeState::hitInAir:
      StepInAir();
      break;
    case ChallengeState::hitLand:
      landTime -= dt;
      if (landTime >= 0) break;
      // A negative timer makes the next throwball frame pitch at once, since the pause has already
      // been served here. didHit is cleared and the state changed before the end check, so
      // OutcomePending() no longer counts the finished hit.
      throwBallTime = -1;
      didHit = false;
      state = ChallengeState::throwball;
      CheckGameOver();
      break;
    default:
      break;
  }
}

void HitChallenge::ShowLabels() {
  SetText(CurrentTimeTxt, std::to_string(challengeBall));
  SetText(CurrentGameTxt, std::to_string(hitScore));
  if (screen) screen->UpdateChallenge(static_cast<float>(challengeBall));
}

// The checks run in a fixed order: close a pitch that was missed, end the attempt, wait for a
// contact, then count down to the next pitch. An early return keeps the later steps from running
// in the same frame.
void HitChallenge::StepThrowball(float dt) {
  SetShown(DisMeter, false);
  // A pitch that went by unhit is over once the ball has left its path.
  if (pitchOpen_ && !didHit && Pitcher && Pitcher->throwTimer <= 0 && Ball &&
      Ball->state != Ball::State::FlyingTrajectory) {
    pitchOpen_ = false;
  }
  // The count drops at release, so it can be 0 while the last pitch is still flying.
  // OutcomePending() holds the ending back until that pitch is settled, which lets the last ball
  // still score.
  if (StartChecking && (hitScore >= TargetScore || challengeBall <= 0) && !OutcomePending()) {
    EndAttempt(hitScore >= TargetScore && challengeBall >= 0, false);
    return;
  }
  if (didHit) {
    // Counts down from the tap to the moment of contact. With 0.05 s left and frames of 0.016 s,
    // the remainder goes 0.034, 0.018, 0.002 and then below zero, so the ball is launched on the
    // fourth frame. The pitch timer stands still meanwhile.
    if (fDidHitTime > 0) fDidHitTime -= dt;
    if (fDidHitTime > 0) return;
    PlaySound(SoundIds::BattingBigHit);
    PlaySound(SoundIds::CrowdBatting2);
    StartHitBall();
    state = ChallengeState::hitInAir;
    return;
  }
  throwBallTime -= dt;
  if (throwBallTime >= 0) return;
  // No pitch is left: the attempt ends here rather than with a pitch too many.
  if (challengeBall <= 0) {
    CheckGameOver();
    return;
  }
  throwBallTime = kPitchInterval;
  // A fair landing sets isHit, so false here means the last pitch brought no fair hit and the
  // streak ends. The flag is then cleared for the new pitch.
  if (!isHit) {
    UpdateLevelDataInHit();
    hitStreakNum = 0;
  }
  isHit = false;
  StartThrowPitch();
}

void HitChallenge::StepInAir() {
  SetShown(DisMeter, true);
  // Once lets the count-up start a single time per flight, and Land() clears it. An older count-up
  // that is still running is stopped first, or two routines would write to the same label.
  if (!Once) {
    sv::Debug::Log("hitInAir");
    if (countUp_ && !countUp_.finished()) StopCoroutine(countUp_);
    countUp_ = StartCoroutine(WaitAndShow(fDistance));
    sv::Debug::Log("distance " + std::to_string(fDistance) + ", in the air " +
                   std::to_string(Ball ? Ball->Duration() : 0) + " s");
    Once = true;
  }
  if (Ball && Ball->HasLanded()) Land();
}

void HitChallenge::Land() {
  // The landing spot decides unless the engine overrides it for a grounder, which can turn fair
  // into foul or foul into fair. Without an engine the spot alone counts.
  const bool fair = Ball->IsLandingPositionFair()
                        ? !(sim && sim->ShouldWeOverrideAFairLandingSpotOnAGrounder())
                        : sim && sim->ShouldWeOverrideAFoulLandingSpotOnAGrounder();
  int added = 0;
  if (!fair) {
    UpdateLevelDataInHit();
    hitStreakNum = 0;
  } else {
    isHit = true;
    // Raised before scoring, so the first fair hit scores as a streak of 1, which carries no
    // bonus.
    ++hitStreakNum;
    added = GetScore(hitStreakNum, fDistance, isHomeRun);
    hitScore += added;
    if (screen) screen->UpdateScore(hitScore);
    PlaySound(isHomeRun ? SoundIds::CrowdBigHit2 : SoundIds::CrowdHit);
    PlaySound(isHomeRun ? SoundIds::HomeRun : SoundIds::Hit);
  }
  Once = false;
  if (screen) screen->ShowResult(!fair, fDistance, added, hitStreakNum, isHomeRun);
  state = ChallengeState::hitLand;
  landTime = kLandPause;
}

// The streak bonus is added to the multiplier, not multiplied with it. A carry of 100 on a streak
// of 3 gives 100 * (1.0 + 0.2) = 120, or 170 for a home run, then times kFeetPerUnit with the
// fraction dropped. From a streak of 6 on, the bonus stays at 0.5.
int HitChallenge::GetScore(int hitStreakNum, float dis, bool isHomeRun) {
  static constexpr float kStreakBonus[] = {0, 0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  const float bonus = kStreakBonus[std::clamp(hitStreakNum, 0, 6)];
  return static_cast<int>(dis * ((isHomeRun ? 1.5f : 1.0f) + bonus) * kFeetPerUnit);
}

// The swing is shown and heard whatever comes of it; without the engine, the ball or a bat it is
// simply a miss. On a hit, the collision call fills in the time, angle, position and direction
// used later by the launch.
void HitChallenge::Hit() {
  PlaySound(SoundIds::BatterSwingStrong);
  if (Batter) Batter->StartSwing();
  didHit = false;
  if (sim && Ball && Batter && Batter->bat()) {
    const SwingGeometry swing(*Ball, *Batter->bat());
    didHit =
        sim->CalculateBatBallCollision(swing, hitBallTime, hitAngle, hitPosition, hitDirection);
  }
  if (didHit) {
    // Time left until contact on the ball's own clock: a contact at 0.40 s with the ball at 0.35 s
    // leaves 0.05 s for StepThrowball() to wait.
    fDidHitTime = hitBallTime - Ball->CurrentTime();
    // A contact that already lies behind the ball is a miss.
    if (fDidHitTime < 0) didHit = false;
  }
  SetShown(TutorialText, false);
}

void HitChallenge::StartThrowPitch() {
  Init();
  if (!Pitcher) return;
  // Opened before the wind-up, so OutcomePending() covers the time until release as well. Without
  // a pitcher no pitch is opened and no ball is used up.
  pitchOpen_ = true;
  Pitcher->StartThrowPitch([this] { PitcherThrewBall(); });
}

// Runs as the pitcher's release callback. ThrowPitch() only fills targetTrajectory, so it has to
// come before LaunchBall(), and the pitcher lets go of the ball before it is sent along the path.
void HitChallenge::PitcherThrewBall() {
  ThrowPitch(2, 2, EPitchType::Fastball);
  targetTime = kPitchFlightTime;
  if (Pitcher) Pitcher->ReleaseBall();
  LaunchBall(targetTrajectory, kPitchFlightTime);
  PlaySound(SoundIds::PitcherStrong);
  if (Ball && QualityManager::CurrentQuality() >= Quality::Low) Ball->SetTrailRender(true);
  --challengeBall;
  // Called by name, so CheckGameOver must stay registered under this spelling in Methods().
  Invoke("CheckGameOver", kEndCheckDelay);
}

void HitChallenge::ThrowPitch(float targetX, float targetY, EPitchType type) {
  const Vector3 end =
      targetBox ? targetBox->CalculateTargetWorldPoint(targetX, targetY) : Vector3(0, 0.8f, 0);
  TrajectoryManager::CalculateTrajectory(targetTrajectory, Pitcher::GetReleasePosition(), end, type,
                                         0, kPitchSpeed);
}

void HitChallenge::LaunchBall(const TrajectoryManager::Path& trajectory, float flightDuration) {
  if (Ball) Ball->Launch(trajectory, flightDuration, 0);
}

void HitChallenge::StartHitBall() {
  isHomeRun = false;
  // From here the pitch counts as a batted ball, and didHit and then the hitInAir state keep the
  // outcome pending.
  pitchOpen_ = false;
  DetermineChallenge(hitPosition, hitAngle);
  if (CameraManagerBaseBall* view = Camera()) view->StartHitBall();
}

// Clearing the wall takes more than 10 units beyond it. With the wall at 90, a draw of 105 becomes
// a home run of kHomeRunDistance, 97 is cut to 90, and 70 stays 70; exactly 100 is still no home
// run.
HitChallenge::Carry HitChallenge::PlanCarry(float drawn, float wall) {
  if (drawn > wall + 10) return {kHomeRunDistance, true};
  return {std::min(drawn, wall), false};
}

void HitChallenge::DetermineChallenge(const Vector3& v3BallStartPos, float fHitAngle) {
  sv::Haptics::HeavyImpact();
  const Vector3 d = Direction(fHitAngle);
  const float drawn = sv::Random::Range(50.0f, 120.0f);
  const float speed = sv::Random::Range(30.0f, 40.0f);
  // HitRun replaces the random draw with kHomeRunDistance, but the result still has to pass the
  // wall test. The wall distance is measured from the field's origin.
  const Carry carry =
      PlanCarry(HitRun ? kHomeRunDistance : drawn, GetWallPosAndHeight(fHitAngle).magnitude());
  fDistance = carry.fDistance;
  isHomeRun = carry.isHomeRun;
  if (isHomeRun && BigRing) {
    for (sv::UITweener* tween : BigRing->GetComponentsInChildren<sv::UITweener>()) {
      // Reset first, so the ring's animation plays from its beginning on a later home run too.
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  }
  fFinalHitAngleUsed = fHitAngle;
  // The rules engine's near-home calls read the angle of the flight.
  if (sim) sim->fFinalHitAngleUsed = fHitAngle;
  // The carry is laid off from the contact point along the hit direction, and the target lies on
  // the ground.
  const Vector3 target(v3BallStartPos.x + d.x * fDistance, 0, v3BallStartPos.z + d.z * fDistance);
  fCameraRelativeHitAngle = CameraRelativeHitAngle(v3BallStartPos, target);
  LaunchBallAfterHit(v3BallStartPos, target, speed);
}

// Extends the arctangent to all four quadrants: offsets (1, 1), (-1, 1), (-1, -1) and (1, -1) in x
// and z give 45, 135, 225 and -45 degrees. A zero x is answered first to avoid dividing by it.
float HitChallenge::CameraRelativeHitAngle(const Vector3& start, const Vector3& target) {
  const Vector3 v = target - start;
  if (v.x == 0) return 90;
  const float a = std::atan(std::fabs(v.z) / std::fabs(v.x)) * sv::Mathf::Rad2Deg;
  if (v.x < 0 && v.z < 0) return a + 180;
  if (v.x < 0) return 180 - a;
  if (v.z < 0) return -a;
  return a;
}

Vector3 HitChallenge::GetWallPosAndHeight(float angle) const {
  sv::RaycastHit hit;
  const int mask =
      sv::LayerMask::GetMask({FieldingManager::kLayerFairWall, FieldingManager::kLayerFoulWall});
  if (sv::Physics::Raycast(Vector3(0, 0.1f, 0), Direction(angle), hit, 1000, mask))
    return hit.point;
  // With no wall hit, this far point has a length of about 436, beyond the 120 that a draw can
  // reach, so the drawn carry is not shortened.
  return Vector3(300, 100, 300);
}

void HitChallenge::LaunchBallAfterHit(const Vector3& ballStartPos, const Vector3& target,
                                      float speed) {
  // The time and the path are computed from the same start, target and speed; change them
  // together, or the ball will not keep pace with its path.
  const float time = TrajectoryManager::CalculateTotalTime(ballStartPos, target, speed);
  TrajectoryManager::Path points;
  TrajectoryManager::CalculateGravityTrajectory(points, ballStartPos, target, speed);
  TrajectoryManager::ApplyTrajectoryOffsetCurved(points, AfterHitCurve, 0);
  if (Ball) Ball->Launch(points, time, 0);
}

// The meter counts in feet, as the hit's pop-up writes the carry, and stops on the same figure.
sv::Routine HitChallenge::WaitAndShow(float Dis) {
  // Steps in field units and converts only for display. A carry of 2.5 shows units 0, 1 and 2, and
  // the write after the loop shows the full 2.5 in feet.
  for (int i = 0; i < Dis; ++i) {
    SetText(DistanceBall, FeetText(static_cast<float>(i)));
    co_await sv::WaitForSeconds(0.01f);
  }
  SetText(DistanceBall, FeetText(Dis));
}

std::string HitChallenge::FeetText(float units) {
  return std::to_string(static_cast<int>(units * kFeetPerUnit)) + "FT";
}

// The landing pause counts as settled because Land() has already added the points by then.
bool HitChallenge::OutcomePending() const {
  if (state == ChallengeState::hitInAir) return true;
  return state == ChallengeState::throwball && (pitchOpen_ || didHit);
}

void HitChallenge::PlaySound(SoundIds id) const {
  if (AudioManager::instance) AudioManager::instance->PlaySound(id);
}

// Can still be null when neither the field nor the instance is set, so callers test the result.
CameraManagerBaseBall* HitChallenge::Camera() const {
  return camera ? camera.get() : CameraManagerBaseBall::instance.get();
}

const sv::MethodTable& HitChallenge::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<HitChallenge>()
                                           .Add("CheckGameOver", &HitChallenge::CheckGameOver)
                                           .Add("Hit", &HitChallenge::Hit)
                                           .Add("ShowPause", &HitChallenge::ShowPause)
                                           .Add("HomeAction", &HitChallenge::HomeAction)
                                           .Add("SettingAction", &HitChallenge::SettingAction)
                                           .Add("ResumeAction", &HitChallenge::ResumeAction)
                                           .Add("HitRunOn", &HitChallenge::HitRunOn)
                                           .Add("HitRunOff", &HitChallenge::HitRunOff);
  return table;
}

}  // namespace baseball
