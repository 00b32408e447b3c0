#include <algorithm>
#include <utility>

#include "baseball/field/AnimationName.h"
#include "baseball/field/Ball.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/field/Player.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"

// What a figure does with the ball in hand and around a play it does not field: throws to a
// base or a point, carrying the ball to a base, covering a base, the relay man, the infielder's
// feint, chasing a loose ball, running down a long hit to the wall, and the error model.

namespace baseball {

namespace {

using sv::Vector3;

constexpr float kTossDistanceSqr = 200.0f;
constexpr float kTossDelay = 0.42f;
constexpr float kFieldingThrowLead = 0.2f;
constexpr float kThrowHeight = 1.0f;
constexpr float kChaseSpeed = 3.0f;
constexpr float kRelayLevel = 2.0f;

// A state of four, one per base: first, second, third, and home for any other index.
Player::PlayerState ByBase(Player::PlayerState first, int iBase) {
  const int offset = iBase >= 1 && iBase <= 3 ? iBase - 1 : 3;
  return static_cast<Player::PlayerState>(static_cast<int>(first) + offset);
}

// The flight of a thrown or erred ball from `from` to `to`.
void Launch(Ball& ball, const Vector3& from, const Vector3& to, float speed) {
  TrajectoryManager::Path points;
  const float time =
      TrajectoryManager::CalculateTrajectory(points, from, to, EPitchType::Changeup, 1, speed);
  ball.Launch(points, time, 0);
}

}  // namespace

void Player::ThrowBallToBaseAfterDelay(int iBase, float fThrowSpeed, float fThrowDelay,
                                       bool bForceBad) {
  state = PlayerState::AboutToThrowBallToBase;
  throwDelayTimer = fThrowDelay;
  fSpeedForThrowToBase = fThrowSpeed;
  iBaseToThrowTo = iBase;
  bForceBadThrow = bForceBad;
  const Vector3& spot = FieldingManager::FielderBasePositions[iBase];
  // The toss decision measures to the base itself, the aim is the fielder's spot on it.
  useToss = (FieldingManager::BasePositions[iBase] - GetCurrentLocation()).sqrMagnitude() > kTossDistanceSqr;
  if (useToss) {
    throwDelayTimer = kTossDelay;
    CrossfadeAnimation(AnimationName::tossThrow, 0.2f);
    SetFacing(spot, 0.4f);
  } else {
    SetFacing(spot, 0.4f);
    CrossfadeAnimation(AnimationName::fieldingThrow, 0.2f);
  }
}

// A fielding throw leaves 0.2 s before its delay runs out, a toss after the whole of it.
void Player::ThrowCountdown(float dt) {
  if (throwDelayTimer >= 0 && (useToss || throwDelayTimer >= kFieldingThrowLead)) {
    throwDelayTimer -= dt;
    return;
  }
  if (caughtBall) caughtBall->SetTrailRender(true);
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(SoundIds::FielderThrowWeak);
  ThrowBallToBaseNow(iBaseToThrowTo, fSpeedForThrowToBase, false);
  state = PlayerState::Idle;
  throwDelayTimer = 0;
}

// forceBadThrow is kept for the callers; every throw goes where it is aimed.
void Player::ThrowBallToBaseNow(int baseIndex, float speed, bool forceBadThrow) {
  if (!HasBall()) return;
  const Vector3& spot = FieldingManager::FielderBasePositions[baseIndex];
  ThrowBallToPositionNow({spot.x, kThrowHeight, spot.z}, speed);
}

void Player::ThrowBallToPositionNow(const Vector3& pos, float speed) {
  if (Ball* ball = caughtBall.get()) Launch(*ball, CarryPoint().position(), pos, speed);
  caughtBall = nullptr;
  StopTrackingBall();
}

void Player::RunToBaseWithBall(int iBase) {
  state = ByBase(PlayerState::RunToFirstBaseWithBall, iBase);
  currentSpeed = 0;
  RunTo(FieldingManager::FielderBasePositions[iBase], 5, 35, 0, true, false);
  SetFacing(FacingState::FaceRunDirection, 0.2f);
}

void Player::CoverBase(int iBase, bool bUrgent, bool shouldStopAtBase) {
  state = PlayerState::CoverBase;
  RunTo(FieldingManager::FielderBasePositions[iBase], 10, 10, 0, true, shouldStopAtBase);
  SetFacing(FacingState::FaceRunDirection, 0.2f);
  wantsToCatch = false;
}

void Player::CoverBaseVerySlowly(int iBase) {
  state = PlayerState::CoverBase;
  RunTo(FieldingManager::FielderBasePositions[iBase], 6, 12, 0, true, false);
  SetFacing(FacingState::FaceRunDirection, 0.2f);
  wantsToCatch = false;
}

void Player::CoverBaseAndPrepareToCatchThrow(int iBase, Ball& ball) {
  CoverBase(iBase, true, true);
  ballToCatch = &ball;
  state = ByBase(PlayerState::CoverFirstAndCatchThrow, iBase);
  SetFacing(FacingState::FaceRunDirection, 0.2f);
  TrackBall();
  wantsToCatch = true;
}

void Player::SetUpRelayMan(Ball& ball, bool bRelayManShouldBeTwoBasesFromLeadRunner,
                           bool bStayShallow) {
  state = PlayerState::GoToRelayLocation;
  ballToCatch = &ball;
  SetFacing(FacingState::FaceRunDirection, 0.2f);
  StopTrackingBall();
  finishedRunning = false;
  Vector3 goal = ball.CurrentLandingPoint(std::min(ball.GetMaxElevation(), kRelayLevel));
  // Not beyond the ball, now or three seconds on.
  for (const Vector3& ahead : {ball.CurrentPosition(), ball.GetPosAfterTime(3)}) {
    if (ahead.x > goal.x || ahead.z > goal.z) goal = ahead;
  }
  RunTo(OnGround(goal), 4, 1, 0, true, false);
}

void Player::InfielderFeignAtHardOutfieldSingleThenBecomeRelayMan(Ball& ball,
                                                                  float fTimeBeforeChange,
                                                                  bool bActuallyBecomeRelayMan) {
  behaviorExpireTimer = fTimeBeforeChange;
  ballToCatch = &ball;
  state = bActuallyBecomeRelayMan ? PlayerState::InfielderFeignSingleForAShortTime
                                  : PlayerState::InfielderFeignSingleForAShortTimeThenStop;
  SetFacing(FacingState::FaceRunDirection, 0.2f);
  TrackBall();
  wantsToCatch = false;
  InitFieldHardGrounderRunning(true, true);
}

void Player::UpdateInfielderFeignSingleForAShortTime(float deltaTime, bool bSwitchToRelayMan) {
  UpdateFieldHardGrounderRunning();
  if (behaviorExpireTimer > deltaTime) {
    behaviorExpireTimer -= deltaTime;
  } else if (bSwitchToRelayMan) {
    SetUpRelayMan(*ballToCatch, false, false);
    StopTrackingBall();
  } else {
    StopWhatYoureDoing();
  }
}

// Where a fielder at that speed meets a ball rolling to a stop: ten rounds of guessing the
// meeting time from the distance to the last guess. The roll slows by 0.3 of its speed a second
// and has stopped after kRollTime; a later meeting finds it where it stopped (the roll's curve
// would carry it back, and a far fielder's guesses would run off to no number at all).
Vector3 Player::CalculateBallFieldingPosition(const Ball& ball, const Vector3& fielderPos,
                                              float fielderSpeed) {
  constexpr float kRollTime = 1 / 0.3f;
  const Vector3 from = OnGround(ball.CurrentPosition());
  const Vector3 v = OnGround(ball.CurrentVelocity());
  Vector3 guess = (from + fielderPos) / 2;
  for (int round = 0; round < 10; ++round) {
    const float tau = std::min((fielderPos - OnGround(guess)).magnitude() / fielderSpeed, kRollTime);
    guess = from + v * tau - v * (0.15f * tau * tau);
  }
  return OnGround(guess);
}

void Player::UpdateChaseBallRunning(bool force) {
  if (!ballToCatch) return;
  const Vector3 goal = CalculateBallFieldingPosition(*ballToCatch, GetCurrentLocation(), kChaseSpeed);
  if (!force && ((currentSpeed < 0.5f && currentRunningTaskFinished) || handsRaised)) return;
  RunTo(goal, kChaseSpeed, 5, 0, false, true);
}

// Runs toward where the ball meets the wall, seen from home plate, to `margin` short of it.
void Player::RunShortOfWall(Ball& ball, float margin, float speed, float accel) {
  const Vector3 landing = OnGround(ball.CurrentLandingPoint(0));
  const Vector3 wall = FieldingManager::GetWallPosFromPlayerPosition({0, 0, 0}, landing);
  const Vector3 at = GetCurrentLocation();
  const Vector3 e = OnGround(wall - at);
  const float m = e.magnitude();
  const Vector3 goal = m > margin ? at + e * ((m - margin) / m) : at;
  goalPos = goal;
  SetFacing(FacingState::FaceRunDirection, 0.2f);
  RunTo(goal, speed, accel, 0, true, false);
}

void Player::PursueExtraBaseHit(Ball& ball) {
  state = PlayerState::PursueExtraBaseHit;
  ballToCatch = &ball;
  RunShortOfWall(ball, 2.5f, 2, 3);
  TrackBall();
  wantsToCatch = false;
}

void Player::SecondaryPursueExtraBaseHit(Ball& ball) {
  PursueExtraBaseHit(ball);
  state = PlayerState::SecondaryPursueExtraBaseHit;
}

void Player::PursueHomeRun(Ball& ball, bool bPrimaryOutfielder) {
  state = bPrimaryOutfielder ? PlayerState::PursueHomeRun : PlayerState::SecondaryPursueHomeRun;
  ballToCatch = &ball;
  ballTrackingType = BallTrackingType::High;
  RunShortOfWall(ball, bPrimaryOutfielder ? 2.5f : 40.0f, 5, bPrimaryOutfielder ? 13.5f : 12.0f);
  wantsToCatch = false;
}

void Player::StopWhatYoureDoing() {
  goalSpeed = 0;
  currentDecel = 30;
  currentSpeed = 0;
  state = PlayerState::Idle;
  ReleaseBall();
  CrossfadeAnimation(AnimationName::idlePlayer, 0.2f);
  StopTrackingBall();
}

void Player::ErrorFlyBall(Ball& ball) {
  state = PlayerState::ErrorFlyBall;
  ballToCatch = &ball;
  SetFacing(FacingState::FaceRunDirection, 0.2f);
  wantsToCatch = false;
  ballTrackingType = BallTrackingType::High;
  InitCatchBallRunning(false);
}

void Player::ErrorHardGrounder(Ball& ball) {
  state = PlayerState::ErrorGroundBall;
  ballToCatch = &ball;
  SetFacing(FacingState::FaceRunDirection, 0.2f);
  wantsToCatch = false;
  ballTrackingType = BallTrackingType::Ground;
  InitFieldHardGrounderRunning(false, true);
}

bool Player::TryErrorBall(bool bIgnoreHeight, bool bRollEspeciallyFar) {
  if (!ShouldCatchBall(bIgnoreHeight)) return false;
  ErrorBallNow(bRollEspeciallyFar);
  PlayBoard::bBallErrored = true;
  PlayBoard::iFieldingPlayerWithBall = iFieldingIndex;
  forcedBallTrackingType = BallTrackingType::None;
  return true;
}

// The ball springs back the way it came, turned by chance: swapped across the diagonal,
// mirrored, or straight back; two units out and two up.
void Player::ErrorBallNow(bool bRollEspeciallyFar) {
  Ball& ball = *ballToCatch;
  const Vector3 from = ball.transform()->position();
  const Vector3 travel = OnGround(ball.CurrentVelocity());
  Vector3 u = travel.sqrMagnitude() < 0.01f ? Vector3(0, 0, 1) : travel.normalized();
  u = -u;
  const float r = sv::Random::value();
  if (r < 0.33f) {
    std::swap(u.x, u.z);
  } else if (r < 0.66f) {
    if (u.x < u.z) u.z = -u.z;
    else u.x = -u.x;
  }
  const Vector3 to(from.x + 2 * u.x, from.y + 2, from.z + 2 * u.z);
  Launch(ball, from, to, bRollEspeciallyFar ? 3.5f : 2.5f);
  StopTrackingBall();
}

void Player::DoErrorHighBall() { CrossfadeAnimation(AnimationName::errorBall, 0.2f); }

void Player::DoErrorGroundBall() { CrossfadeAnimation(AnimationName::errorBall, 0.2f); }

void Player::ChaseAndRetrieveBallAfterErrorDelay(Ball& ball) {
  chasingDelay = 0.9f;
  state = PlayerState::ChaseBallAfterDelay;
  ballToCatch = &ball;
  SetFacing(FacingState::FaceRunDirection, 0.2f);
  StopTrackingBall();
  goalSpeed = 0;
  currentDecel = 30;
}

}  // namespace baseball
