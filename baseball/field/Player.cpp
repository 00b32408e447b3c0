#include "baseball/field/Player.h"

#include <cmath>

#include "baseball/field/AnimationName.h"
#include "baseball/field/Ball.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/PlayBoard.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/time/Time.h"

namespace baseball {

namespace {

using sv::Vector3;

constexpr float kStopDecel = 30.0f;
constexpr float kTurnSpeedUnit = 12.0f;
constexpr float kGoalSnap = 0.001f;
constexpr float kShortFacing = 0.01f;
constexpr float kFacingSnap = 0.001f;

// Turns the unit direction `from` toward `to` by at most `maxRadians`; a half turn goes round
// the vertical axis, so a figure never tips over.
Vector3 TurnToward(const Vector3& from, const Vector3& to, float maxRadians) {
  const float angle = Vector3::Angle(from, to) * sv::Mathf::Deg2Rad;
  if (angle <= maxRadians) return to;
  if (Vector3::Dot(from, to) < -0.9999f) {
    const Vector3 side(-from.z, 0, from.x);
    return (from * std::cos(maxRadians) + side * std::sin(maxRadians)).normalized();
  }
  return Vector3::Slerp(from, to, maxRadians / angle).normalized();
}

}  // namespace

sv::Vector3 Player::GetCurrentLocation() const { return transform()->position(); }

// The clips play on the body model, which may be a child of the figure's object.
sv::Animation* Player::Clips() const {
  if (!clips_) clips_ = gameObject()->GetComponentInChildren<sv::Animation>(true);
  return clips_.get();
}

void Player::InitPosition(const Vector3& worldPos) {
  transform()->SetPosition(worldPos);
  state = PlayerState::Idle;
  currentSpeed = 0;
  wantsToCatch = handsRaised = catchingStarted = isRaised = useToss = false;
  currentRunningTaskFinished = finishedRunning = true;
  goalPos = worldPos;
  goalSpeed = 0;
  currentDecel = kStopDecel;
  ballTrackingType = forcedBallTrackingType = BallTrackingType::None;
  headAngle = 0;
}

void Player::RunTo(const Vector3& goal, float speed, float accel, float delaySec, bool decelToGoal,
                   bool stopAtGoal) {
  const Vector3 at = GetCurrentLocation();
  if ((goal - at).sqrMagnitude() < kGoalSnap) {
    transform()->SetPosition(goal);
    return;
  }
  CrossfadeAnimation(AnimationName::run, 0.2f);
  goalPos = goal;
  currentAccel = accel;
  goalSpeed = speed;
  currentDecel = kStopDecel;
  goalDirection = (goal - at).normalized();
  shouldDecelToGoal = decelToGoal;
  shouldStopAtGoal = stopAtGoal;
  // A standing figure sets off straight at the goal after its delay; a running one keeps its
  // direction and turns.
  if (currentSpeed == 0) {
    runningDelayTimer = delaySec;
    currentDirection = goalDirection;
  }
  currentRunningTaskFinished = false;
}

void Player::StopRunning(bool urgent) {
  goalSpeed = 0;
  currentDecel = kStopDecel;
  if (!urgent) return;
  currentRunningTaskFinished = true;
  currentSpeed = 0;
}

void Player::StopRunning(float decel) {
  goalSpeed = 0;
  currentDecel = decel;
}

void Player::StopRunningGradual() {
  goalSpeed = 0;
  currentDecel = 10;
  currentRunningTaskFinished = true;
}

bool Player::UpdateRunning(float dt) {
  if (runningDelayTimer > 0) {
    runningDelayTimer -= dt;
    return false;
  }
  if (goalSpeed > currentSpeed) {
    currentSpeed = std::min(currentSpeed + currentAccel * dt, goalSpeed);
  } else if (goalSpeed < currentSpeed) {
    currentSpeed = std::max(currentSpeed - currentDecel * dt, goalSpeed);
  }
  if (currentDirection != goalDirection) {
    const float rate = currentSpeed > kTurnSpeedUnit ? currentSpeed / kTurnSpeedUnit : 1.0f;
    currentDirection = TurnToward(currentDirection, goalDirection, sv::Mathf::PI * dt * rate);
  }
  Vector3 at = GetCurrentLocation();
  const float toGoal = (OnGround(at) - goalPos).sqrMagnitude();
  if (shouldDecelToGoal) {
    // Kept as it has always been: below speed 2 the braking distance comes out negative and
    // only its square is compared, so a slow figure brakes in the last hundredths of a unit.
    const float v = currentSpeed;
    const float braking = v * (v - 2) / currentDecel * 0.5f;
    if (toGoal <= braking * braking) goalSpeed = 0;
  }
  float step = currentSpeed * dt;
  if (toGoal <= 4 * step * step) {
    if (shouldDecelToGoal || shouldStopAtGoal) {
      at = goalPos;
      transform()->SetPosition(at);
      currentSpeed = goalSpeed = 0;
      currentDecel = kStopDecel;
      step = 0;
    }
    currentRunningTaskFinished = true;
  }
  if (step != 0) {
    at += currentDirection * step;
    transform()->SetPosition(at);
  }
  if (!currentRunningTaskFinished && at != goalPos) goalDirection = (goalPos - at).normalized();
  return currentSpeed == 0;
}

void Player::SetFacing(FacingState facing, float transitionTime) {
  facingState = facing;
  UpdateGoalFacing();
  ApplyFacingTransition(transitionTime);
}

void Player::SetFacing(const Vector3& lookAt, float transitionTime) {
  const Vector3 toward = OnGround(lookAt - GetCurrentLocation());
  if (toward.sqrMagnitude() <= kGoalSnap) return;
  goalFacing = toward.normalized();
  facingState = FacingState::FaceConstantDirection;
  ApplyFacingTransition(transitionTime);
}

// A zero time snaps the facing; otherwise the turn rate covers the angle in that time, never
// slower than half a turn a second.
void Player::ApplyFacingTransition(float transitionTime) {
  if (std::fabs(transitionTime) < 1e-6f) {
    currentFacing = goalFacing;
    transform()->SetRotation(sv::Quaternion::LookRotation(currentFacing));
    return;
  }
  const float radians = Vector3::Angle(currentFacing, goalFacing) * 0.01745329f;
  facingTransitionSpeed = std::max(radians / transitionTime, kMinTurnRate);
}

void Player::UpdateGoalFacing() {
  const Vector3 at = GetCurrentLocation();
  Vector3 goal = goalFacing;
  switch (facingState) {
    case FacingState::FaceRunDirection:
      if (currentSpeed > 0) goal = currentDirection;
      break;
    case FacingState::FaceBall:
      if (Ball* ball = PlayBoard::ball.get()) goal = ball->CurrentPosition() - at;
      break;
    case FacingState::FaceHomePlate: goal = FieldingManager::BasePositions[0] - at; break;
    case FacingState::FacePitchingRubber: goal = FieldingManager::PitchingRubberPos - at; break;
    case FacingState::FaceFirstBase: goal = FieldingManager::BasePositions[1] - at; break;
    case FacingState::FaceConstantDirection: break;
  }
  goal.y = 0;
  if (goal.sqrMagnitude() > kShortFacing) goalFacing = goal.normalized();
}

void Player::UpdateFacing(float deltaTime) {
  UpdateGoalFacing();
  if (currentFacing == goalFacing) return;
  currentFacing = TurnToward(currentFacing, goalFacing, facingTransitionSpeed * deltaTime);
  transform()->SetRotation(sv::Quaternion::LookRotation(currentFacing));
}

void Player::PlayAnimation(std::string_view name) {
  if (sv::Animation* clips = Clips()) clips->Play(name);
}

void Player::LoopAnimation(std::string_view name) {
  sv::Animation* clips = Clips();
  if (!clips) return;
  if (sv::AnimationState* state = clips->GetState(name)) state->wrapMode = sv::WrapMode::Loop;
  clips->Play(name);
}

void Player::CrossfadeAnimation(std::string_view name, float time) {
  sv::Animation* clips = Clips();
  if (!clips) return;
  if (name == AnimationName::run) {
    if (sv::AnimationState* run = clips->GetState(name)) run->wrapMode = sv::WrapMode::Loop;
  }
  clips->CrossFade(name, time);
}

void Player::UpdateAnimationState() {
  sv::Animation* clips = Clips();
  if (!clips) return;
  if (sv::AnimationState* run = clips->GetState(AnimationName::run)) run->speed = 1;
}

void Player::FixedUpdate() { finishedRunning = UpdateRunning(sv::Time::fixedDeltaTime()); }

void Player::LateUpdate() { UpdateFacing(sv::Time::deltaTime()); }

void Player::Update() {
  UpdateAnimationState();
  UpdateBallTracking();
  RunStateAction(sv::Time::deltaTime());
}

void Player::StopNow() {
  currentRunningTaskFinished = true;
  currentSpeed = goalSpeed = 0;
  currentDecel = kStopDecel;
}

void Player::GiveUp() {
  goalSpeed = 0;
  currentDecel = kStopDecel;
  state = PlayerState::Idle;
}

void Player::ReportCatch() const {
  PlayBoard::bBallFieldedOrCaught = true;
  PlayBoard::iFieldingPlayerWithBall = iFieldingIndex;
}

void Player::ReportBaseTouch(int base) const {
  PlayBoard::bFielderTouchingBaseWithBall = true;
  PlayBoard::iBaseTouchedByFielder = base;
}

bool Player::BallWasCaught() const { return ballToCatch && ballToCatch->HasBeenCaught(); }

bool Player::LooseBallStoppedShort() const {
  constexpr float kStill = 0.5f;
  return ballToCatch && ballToCatch->state == Ball::State::FlyingFree && !catchingStarted &&
         currentRunningTaskFinished && OnGround(ballToCatch->CurrentVelocity()).magnitude() < kStill;
}

// The pick-up of a grounder or a loose ball; true once the ball is in the hand for good.
bool Player::FieldGrounderStep(bool hardPath) {
  if (IsCatchingFinished()) {
    if (state == PlayerState::FieldHardGrounder) StopNow();
    state = PlayerState::HasBallIdle;
    ReportCatch();
    return true;
  }
  if (HasBall()) {
    StopNow();
  } else if (BallWasCaught()) {
    // Someone else has it: the hard-grounder fielder stays put, the others give up.
    if (state != PlayerState::FieldHardGrounder) GiveUp();
  } else if (hardPath && LooseBallStoppedShort()) {
    // The grounder rolled past the meeting point or stopped short of it: he goes and gets it.
    state = PlayerState::ChaseAndRetrieveBall;
    UpdateChaseBallRunning(true);
  } else if (hardPath) {
    UpdateFieldHardGrounderRunning();
  } else if (state == PlayerState::ChaseAndRetrieveBall) {
    UpdateChaseBallRunning(false);
  } else {
    UpdateFieldSofterGrounderRunning();
  }
  return false;
}

void Player::RunStateAction(float dt) {
  using S = PlayerState;
  switch (state) {
    case S::Idle: case S::HasBallIdle: case S::InfielderPursuePseudoCatchOnSingleForAShortTime:
    case S::SecondaryPursueHomeRun:
      break;
    case S::CatchingBall:
      if (IsCatchingFinished()) {
        state = S::Idle;
        ReportCatch();
      } else if (HasBall()) {
        StopNow();
      } else if (BallWasCaught()) {
        GiveUp();
      } else {
        UpdateCatchBallRunning();
      }
      break;
    case S::GoToRelayLocation:
      if ((ballToCatch && ballToCatch->IsHomeRunOver()) || BallWasCaught()) {
        StopNow();
        PlayAnimation(AnimationName::idlePlayer);
        state = S::Idle;
      } else if (finishedRunning) {
        SetFacing(FacingState::FaceBall, 0.2f);
        PlayAnimation(AnimationName::idlePlayer);
        state = S::Idle;
      }
      break;
    case S::FieldHardGrounder: FieldGrounderStep(true); break;
    case S::FieldSofterGrounder:
      if (FieldGrounderStep(true)) SetFacing(FacingState::FaceHomePlate, 0.2f);
      break;
    case S::FieldSofterGrounderPoorly: case S::ChaseAndRetrieveBall: FieldGrounderStep(false); break;
    case S::CoverBase:
      if (currentRunningTaskFinished) {
        if (facingState != FacingState::FaceBall) CrossfadeAnimation(AnimationName::idlePlayer, 0.2f);
        SetFacing(FacingState::FaceBall, 0.2f);
      }
      break;
    case S::RunToFirstBaseWithBall: case S::RunToSecondBaseWithBall:
    case S::RunToThirdBaseWithBall: case S::RunHomeWithBall:
      // Written on every frame after arrival, not once.
      if (currentRunningTaskFinished) {
        CrossfadeAnimation(AnimationName::idlePlayer, 0.2f);
        goalSpeed = 0;
        currentDecel = kStopDecel;
        ReportBaseTouch(static_cast<int>(state) - static_cast<int>(S::RunToFirstBaseWithBall) + 1);
      }
      break;
    case S::CoverFirstAndCatchThrow: case S::CoverSecondAndCatchThrow:
    case S::CoverThirdAndCatchThrow: case S::CoverHomeAndCatchThrow:
      if (IsCatchingFinished()) {
        PlayBoard::bBallFieldedOrCaught = false;
        PlayBoard::iFieldingPlayerWithBall = iFieldingIndex;
        ReportBaseTouch(static_cast<int>(state) - static_cast<int>(S::CoverFirstAndCatchThrow) + 1);
        state = S::Idle;
      } else if (currentRunningTaskFinished && !HasBall() && !handsRaised) {
        CrossfadeAnimation(AnimationName::idlePlayer, 0.2f);
        FaceBallOnce(0.2f);
      }
      break;
    case S::AboutToThrowBallToBase: ThrowCountdown(dt); break;
    case S::InfielderFeignSingleForAShortTime: case S::InfielderFeignSingleForAShortTimeThenStop:
      if (!BallWasCaught()) {
        UpdateInfielderFeignSingleForAShortTime(dt, state == S::InfielderFeignSingleForAShortTime);
      }
      break;
    case S::ErrorFlyBall: case S::ErrorFlyBallBadly:
      UpdateCatchBallRunning();
      if (TryErrorBall(false, state == S::ErrorFlyBallBadly)) {
        StopWhatYoureDoing();
        DoErrorHighBall();
        state = S::Idle;
      }
      break;
    case S::ErrorGroundBall:
      UpdateFieldHardGrounderRunning();
      if (TryErrorBall(true, false)) {
        StopWhatYoureDoing();
        DoErrorGroundBall();
        state = S::Idle;
      }
      break;
    case S::PursueHomeRun:
      if (currentRunningTaskFinished) {
        SetFacing(FacingState::FaceHomePlate, 0.2f);
        PlayAnimation(AnimationName::idlePlayer);
      }
      break;
    case S::PursueExtraBaseHit: case S::SecondaryPursueExtraBaseHit:
      if (ballToCatch && (ballToCatch->Status() == BallStatus::WallFair ||
                          ballToCatch->Status() == BallStatus::WallFoul)) {
        if (state == S::PursueExtraBaseHit) {
          chasingDelay = 0.25f;
          state = S::ChaseBallAfterDelay;
        } else {
          GiveUp();
          PlayAnimation(AnimationName::idlePlayer);
        }
      }
      break;
    case S::ChaseBallAfterDelay:
      if (chasingDelay > 0) {
        chasingDelay -= dt;
        break;
      }
      state = S::ChaseAndRetrieveBall;
      UpdateChaseBallRunning(true);
      TrackBall();
      wantsToCatch = true;
      break;
    case S::CatcherCatchBall:
      if (fCatcherTimeDelay > 0) {
        fCatcherTimeDelay -= dt;
      } else {
        if (ballToCatch) ForceBallToPlayer(*ballToCatch);
        state = S::Idle;
      }
      break;
  }
}

}  // namespace baseball
