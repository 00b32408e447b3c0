#include <algorithm>
#include <cmath>
#include <limits>

#include "baseball/field/AnimationName.h"
#include "baseball/field/Ball.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/field/Player.h"
#include "baseball/field/PlayerOutfit.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

// How a figure meets the ball: the height class and time of contact of the coming ball, the
// catch pose up and down, finished catches, the run to a fly ball and to a grounder, and the
// catcher taking the pitch.

namespace baseball {

namespace {

using sv::Vector3;
using Type = Player::BallTrackingType;

constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kOutOfReach = 1000.0f;
constexpr float kCatchHeight = 3.5f;
constexpr float kFinishCatch = 0.1f;

bool IsHigh(Type type) { return type == Type::High; }
bool StopsToCatch(Type type) { return type == Type::Medium || type == Type::Ground; }

void PlaySound(SoundIds id) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(id);
}

}  // namespace

void Player::TrackBall() {
  if (ballToCatch) ballTrackingType = DetermineCurrentBallTrackingType(TimeToBallContact());
}

void Player::StopTrackingBall() {
  handsRaised = false;
  wantsToCatch = false;
  timeTillOkToCatch = 0;
  ballTrackingType = Type::None;
}

float Player::TimeToBallContact() const {
  if (!ballToCatch || ballTrackingType == Type::None || HasBall()) return kNever;
  Vector3 v = ballToCatch->CurrentVelocity();
  // The rules engine's pop-ups (pop outs, foul outs, bunt pop outs) are out of reach going up.
  const BaseballSim* rules = BaseballSim::instance.get();
  if (v.y > 0 && rules && rules->bBallPopOut) return kOutOfReach;
  if (state == PlayerState::InfielderFeignSingleForAShortTime ||
      state == PlayerState::InfielderFeignSingleForAShortTimeThenStop ||
      state == PlayerState::InfielderPursuePseudoCatchOnSingleForAShortTime) {
    return kOutOfReach;
  }
  // A fly ball is met on the run: its velocity as the running fielder sees it.
  if (IsHigh(ballTrackingType)) v -= currentDirection * currentSpeed;
  const Vector3 d = OnGround(ballToCatch->CurrentPosition() - GetCurrentLocation());
  v = OnGround(v);
  const float c = d.x * v.z - v.x * d.z;
  // The ball's ground line passes more than 4 units away.
  if (16 * v.sqrMagnitude() - c * c < 0) return kNever;
  if (d.sqrMagnitude() < 1) return 0;
  // A ball without ground speed farther than a unit away never comes to the fielder.
  if (v.sqrMagnitude() == 0) return kNever;
  const float t = -Vector3::Dot(d, v) / v.sqrMagnitude();
  if (t < -0.5f) return kNever;
  if (t < 0) return 0;
  return IsHigh(ballTrackingType) ? t - 0.1f : t;
}

Player::BallTrackingType Player::DetermineCurrentBallTrackingType(float timeToContact) const {
  if (forcedBallTrackingType != Type::None) return forcedBallTrackingType;
  if (!ballToCatch) return Type::None;
  const float t = timeToContact >= 100 || std::isnan(timeToContact) ? 0.3f : timeToContact;
  const float y = ballToCatch->GetPosAfterTime(t).y;
  if (y < 0.5f) return Type::Ground;
  if (y > 1.5f && y <= 3) return Type::High;
  return Type::StretchMedium;
}

void Player::UpdateBallTracking() {
  const float dt = sv::Time::deltaTime();
  timeTillOkToCatch = std::max(timeTillOkToCatch - dt, 0.0f);
  if (wantsToCatch && timeTillOkToCatch == 0 && catchingStarted && TryCatchBall(false)) return;
  if (ballTrackingType == Type::None || !ballToCatch || HasBall()) return;
  if ((OnGround(ballToCatch->CurrentPosition()) - OnGround(GetCurrentLocation())).sqrMagnitude() < 0.005f) {
    return;
  }
  if (wantsToCatch) {
    if (!catchingStarted) {
      const float t = TimeToBallContact();
      ballTrackingType = DetermineCurrentBallTrackingType(t);
      if (t <= 1) {
        catchingStarted = true;
        timeTillOkToCatch = t - dt;
        catchFacing = OnGround(ballToCatch->CurrentPosition());
      }
    } else if (!handsRaised) {
      timeTillOkToCatch = std::min(timeTillOkToCatch, TimeToBallContact());
      const float t = timeTillOkToCatch;
      if (t > 0.5f) ballTrackingType = DetermineCurrentBallTrackingType(t);
      if (WantToRaiseHands(t)) {
        RaiseHands();
        if (StopsToCatch(ballTrackingType)) {
          StopNow();
          SetFacing(catchFacing, 0.2f);
        }
      }
    }
    return;
  }
  const float t = TimeToBallContact();
  const Type kind = DetermineCurrentBallTrackingType(t);
  if (handsRaised) {
    if (WantToLowerHands()) {
      LowerHands();
      SetFacing(FacingState::FaceRunDirection, 0.2f);
    }
    return;
  }
  ballTrackingType = kind;
  if (WantToRaiseHands(t)) {
    RaiseHands();
    if (StopsToCatch(ballTrackingType)) {
      StopNow();
      FaceBallOnce(0.3f);
    }
  }
}

bool Player::WantToRaiseHands(float timeToBall) const {
  if (handsRaised || !ballToCatch) return false;
  const float height = ballToCatch->CurrentPosition().y;
  switch (ballTrackingType) {
    case Type::High: return timeToBall <= 1 && currentSpeed <= 0.1f;
    case Type::Medium: case Type::StretchMedium: return timeToBall < 0.36f && height <= 3;
    case Type::Ground: return timeToBall < 0.5f && height <= 3;
    case Type::None: return false;
  }
  return false;
}

void Player::RaiseHands() {
  if (handsRaised) return;
  handsRaised = isRaised = true;
  switch (ballTrackingType) {
    case Type::High:
      CrossfadeAnimation(AnimationName::highCatch, 0.1f);
      timeTillOkToCatch = 1.0f;
      break;
    case Type::Medium:
      CrossfadeAnimation(AnimationName::medCatch, 0.1f);
      timeTillOkToCatch = TimeToBallContact();
      break;
    case Type::Ground:
      CrossfadeAnimation(AnimationName::lowCatch, 0.1f);
      timeTillOkToCatch = std::max(TimeToBallContact(), 0.3f);
      break;
    case Type::StretchMedium:
      CrossfadeAnimation(AnimationName::stretchCatch, 0.1f);
      timeTillOkToCatch = TimeToBallContact();
      break;
    case Type::None: break;
  }
}

bool Player::WantToLowerHands() const {
  if (!handsRaised || !ballToCatch) return false;
  const Vector3 at = GetCurrentLocation();
  Vector3 p = ballToCatch->GetPosAfterTime(timeTillOkToCatch) - at;
  switch (ballTrackingType) {
    case Type::High: p = ballToCatch->CurrentPosition() - at; break;
    case Type::Medium: p -= currentDirection * 1; break;
    case Type::Ground: p -= currentDirection * 2; break;
    case Type::StretchMedium: p -= currentDirection * 3; break;
    case Type::None: break;
  }
  const float t = TimeToBallContact();
  const float distance = OnGround(p).sqrMagnitude();
  switch (ballTrackingType) {
    case Type::High: return t > 1 && distance > 625;
    case Type::Ground: return t > 0.36f && distance > 36;
    // Kept as it has always been: for chest-high balls the hands come down while the ball is
    // still near (inside 15 units), the opposite way from the high and ground rules.
    case Type::Medium: case Type::StretchMedium: return t > 0.36f && distance < 225;
    case Type::None: return false;
  }
  return false;
}

void Player::LowerHands() {
  handsRaised = false;
  timeTillOkToCatch = 0;
}

void Player::CatchBall(Ball& ball) {
  state = PlayerState::CatchingBall;
  ballToCatch = &ball;
  SetFacing(FacingState::FaceRunDirection, 0.2f);
  TrackBall();
  wantsToCatch = true;
  InitCatchBallRunning(false);
}

bool Player::ShouldCatchBall(bool bIgnoreHeight) const {
  if (!ballToCatch || ballToCatch->HasBeenCaught()) return false;
  const Vector3 ball = ballToCatch->CurrentPosition();
  if (ball.y > kCatchHeight && !bIgnoreHeight) return false;
  switch (ballTrackingType) {
    case Type::Medium: case Type::Ground: case Type::StretchMedium:
      return handsRaised && timeTillOkToCatch <= 0;
    case Type::High: case Type::None: break;
  }
  const Vector3 toBall = OnGround(ball) - GetCurrentLocation();
  if (toBall.sqrMagnitude() < 25) return true;
  const Vector3 v = ballToCatch->CurrentVelocity();
  if (v.sqrMagnitude() == 0) return false;
  // A ball already moving away from the fielder has passed him: it is his at any distance.
  return Vector3::Angle(toBall, v) < 90;
}

bool Player::TryCatchBall(bool bIgnoreHeight) {
  if (!ShouldCatchBall(bIgnoreHeight)) return false;
  const bool high = IsHigh(ballTrackingType);
  ForceBallToPlayer(*ballToCatch);
  PlaySound(high ? SoundIds::FielderCatchStrong : SoundIds::FielderCatchWeak);
  return true;
}

// The figure's own hand point, else the one its outfit's body model gives, else the figure.
sv::Transform& Player::CarryPoint() const {
  if (BallCarryingPoint) return *BallCarryingPoint;
  const auto* outfit = gameObject()->GetComponent<PlayerOutfit>();
  if (outfit && outfit->BallCarryingPoint) return *outfit->BallCarryingPoint;
  return *transform();
}

void Player::ForceBallToPlayer(Ball& ball) {
  ball.gameObject()->SetActive(true);
  ballToCatch = &ball;
  ball.Catch(&CarryPoint(), this);
  caughtBall = &ball;
  timeCatchingFinishes = sv::Time::time() + kFinishCatch;
}

bool Player::IsCatchingFinished() const { return HasBall() && sv::Time::time() > timeCatchingFinishes; }

void Player::ReleaseBall() {
  if (!HasBall()) return;
  caughtBall->Release();
  caughtBall = nullptr;
}

void Player::FaceBallOnce(float transitionTime) {
  if (ballToCatch) SetFacing(ballToCatch->CurrentPosition(), transitionTime);
}

void Player::InitCatchBallRunning(bool bCapTopSpeed) {
  forcedBallTrackingType = Type::High;
  Ball& ball = *ballToCatch;
  const Vector3 at = GetCurrentLocation();
  const float level = bCapTopSpeed ? 0.0f : std::min(ball.GetMaxElevation(), 2.0f);
  const Vector3 landing = OnGround(ball.CurrentLandingPoint(level));
  // Just beyond where the ball comes down, seen from home plate.
  Vector3 target = landing + landing.normalized() * 0.3f;
  const float m = (target - OnGround(at)).magnitude();
  if (target.x < 0 || target.z < 0) {
    const Vector3 way = OnGround(target - at);
    const Vector3 wall = FieldingManager::GetWallPosFromPlayerPosition(at, way);
    const float k = OnGround(wall - at).magnitude();
    if (k < m + 2.5f) target = k > 2.5f ? OnGround(at) + way.normalized() * (k - 2.5f) : OnGround(at);
  }
  // Planned to arrive 1.05 s before the ball comes down.
  const float time = std::max(ball.GetRemainingTimeToLanding() - 1.05f, 0.1f);
  float speed = std::max(m / time, 5.0f);
  if (!bCapTopSpeed) {
    RunTo(target, speed, 35, 0, true, false);
    return;
  }
  if (speed > 12) {
    speed = 12;
  } else {
    speed *= 0.33f;
    currentSpeed *= 0.33f;
  }
  RunTo(target, speed, 12, 0, true, false);
}

void Player::UpdateCatchBallRunning() {
  if (currentSpeed >= 0.5f || (GetCurrentLocation() - goalPos).sqrMagnitude() >= 1 ||
      facingState == FacingState::FaceHomePlate) {
    return;
  }
  const Vector3 toHome = FieldingManager::BasePositions[0] - GetCurrentLocation();
  SetFacing(FacingState::FaceHomePlate, Vector3::Dot(toHome, currentFacing) < 0 ? 0.5f : 0.2f);
}

void Player::GoToGrounder(PlayerState grounderState, Ball& ball) {
  ballToCatch = &ball;
  state = grounderState;
  SetFacing(FacingState::FaceRunDirection, 0.2f);
  wantsToCatch = true;
  ballTrackingType = Type::Ground;
}

void Player::FieldHardGrounder(Ball& ball) {
  GoToGrounder(PlayerState::FieldHardGrounder, ball);
  InitFieldHardGrounderRunning(false, true);
}

void Player::FieldSofterGrounder(Ball& ball) {
  GoToGrounder(PlayerState::FieldSofterGrounder, ball);
  InitFieldHardGrounderRunning(false, true);
}

void Player::FieldSofterGrounderPoorly(Ball& ball) {
  GoToGrounder(PlayerState::FieldSofterGrounderPoorly, ball);
  UpdateFieldSofterGrounderRunning();
}

void Player::InitFieldHardGrounderRunning(bool bOverrideToInfielderFeigningDirection, bool flag) {
  Ball& ball = *ballToCatch;
  const Vector3 at = GetCurrentLocation();
  const Vector3 from = OnGround(ball.CurrentPosition());
  const Vector3 line = (OnGround(ball.CurrentLandingPoint(0)) - from).normalized();
  const Vector3 across = bOverrideToInfielderFeigningDirection
                             ? FieldingManager::v3InfielderDirectionForFeigningCatch
                             : FieldingManager::v3FielderDirectionForHardGrounder;
  const Vector3 meet = TrajectoryManager::Calculate2DIntersectionPoint(from, line, at, across);
  // When the ball gets there at its present ground speed; a ball without ground speed stays
  // where it is.
  const float groundSpeed = OnGround(ball.CurrentVelocity()).magnitude();
  const float t = groundSpeed > 0 ? (from - meet).magnitude() / groundSpeed : 0.0f;
  const Vector3 goal = OffsetGoalByHandsPositionForPickingUp(OnGround(ball.GetPosAfterTime(t)), flag);
  if (bOverrideToInfielderFeigningDirection) {
    RunTo(goal, 5, 5, 0, false, false);
    return;
  }
  // Planned to be there a second before the ball.
  const float d = OnGround(goal - at).magnitude();
  RunTo(goal, std::max(d / std::max(t - 1, 0.1f), 5.0f), 35, 0, false, true);
}

Vector3 Player::OffsetGoalByHandsPositionForPickingUp(const Vector3& p, bool flag) const {
  const Vector3 u = OnGround(ballToCatch->CurrentVelocity()).normalized();
  if (ballTrackingType != Type::Ground) {
    const Vector3 w = OnGround(GetCurrentLocation() - ballToCatch->CurrentPosition()).normalized();
    return Vector3::Angle(u, w) <= 120 ? p + u : p - u;
  }
  const Vector3 r(u.z, 0, -u.x);
  return flag ? p - u * 4 - r * 0.38f : p + u * 2 - r * 0.38f;
}

void Player::UpdateFieldHardGrounderRunning() {
  if (currentSpeed >= 0.5f || !currentRunningTaskFinished ||
      facingState == FacingState::FaceHomePlate) {
    return;
  }
  if (!isRaised) CrossfadeAnimation(AnimationName::idlePlayer, 0.2f);
  SetFacing(FacingState::FaceHomePlate, 0.2f);
}

// Heads for where the ball is now, along the ground, until the final approach starts.
void Player::UpdateFieldSofterGrounderRunning() {
  if (!catchingStarted && ballToCatch) {
    RunTo(OnGround(ballToCatch->CurrentPosition()), 5, 8, 0, false, true);
  }
}

std::string_view Player::CatcherClip(float h, float v) {
  if (h > 1.5f && h < 2.5f && v > 1.5f && v < 2.5f) return AnimationName::catchCatcher;
  if (h > 2 && v > 2) return AnimationName::catchCatcherRightUp;
  if (h > 2 && v < 2) return AnimationName::catchCatcherRightDown;
  if (h < 2 && v < 2) return AnimationName::catchCatcherLeftDown;
  // Kept as it has always been: what the rules above leave (a pitch wide at exactly the
  // middle height among them) takes the high-left catch.
  return AnimationName::catchCatcherLeftUp;
}

void Player::CatcherCatchBall(float fHorizontalTarget, float fVerticalTarget, Ball& ball) {
  ball.SetTrailRender(false);
  state = PlayerState::CatcherCatchBall;
  ballToCatch = &ball;
  fCatcherTimeDelay = 0.1f;
  PlayAnimation(CatcherClip(fHorizontalTarget, fVerticalTarget));
}

}  // namespace baseball
