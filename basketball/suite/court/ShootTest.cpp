/*
 * Turns pointer input into throws and paces the cycle between them. ResetPos leads to ResetCamera,
 * FixedUpdate waits there for the camera and calls ResetBall, and the end of the ball's rise sets
 * _ballIsReady, which opens the input. A long enough swipe starts the throw timer, and when it
 * runs out Shoot launches the ball through the base class. The result comes back through OnGoal or
 * OnFail; the next cycle starts with another ResetPos call. Both timers are idle while negative.
 */
#include "basketball/suite/court/ShootTest.h"

#include <algorithm>
#include <cmath>

#include "basketball/suite/court/BallCore.h"
#include "basketball/suite/court/MainCameraCore.h"
#include "basketball/suite/data/GameController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace suite {
namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr float kBackMoveSeconds = 0.4f;
constexpr float kBackTurnSeconds = 0.8f;
// Swipe lengths are fractions of the screen height. A throw needs more than 0.2, and a swipe of
// 0.3 leaves the computed forward speed as it is.
constexpr float kShootSwipe = 0.2f;
constexpr float kArcSwipe = 0.3f;
constexpr float kLift = 0.2f;
constexpr float kAimReach = 100;
constexpr int kDefaultLayerMask = 1;
constexpr int kAngleLow = -70, kAngleHigh = 69;
constexpr float kNearest = 2, kFarthest = 6.8f;

// Points exactly on the border still count as on the screen.
bool OffScreen(const sv::Vector3& p) {
  return p.x < 0 || p.x > sv::Screen::width() || p.y < 0 || p.y > sv::Screen::height();
}

// Positive for an upward swipe: 300 pixels up on a screen 1000 high give 0.3.
float SwipeFraction(const sv::Vector3& from, const sv::Vector3& to) {
  return (to - from).y / static_cast<float>(sv::Screen::height());
}

}  // namespace

const sv::Vector3 ShootTest::kFigureOffset{-0.034f, -0.818f, -0.15f};
sv::Ref<ShootTest> ShootTest::instance;
sv::Event<sv::Vector3> ShootTest::EventCameraPosChange;
sv::Event<bool> ShootTest::EventBallIsReady;

void ShootTest::Awake() { instance = this; }

void ShootTest::OnEnable() {
  ShootBase::OnEnable();
  MainCameraCore::EventCameraReady.Subscribe(this, [this](bool ready) { _cameraIsReady = ready; });
}

void ShootTest::OnDisable() {
  ShootBase::OnDisable();
  MainCameraCore::EventCameraReady.Unsubscribe(this);
}

void ShootTest::Update() {
  const sv::Vector3 p = sv::Input::mousePosition();
  if (_ballIsReady && _cameraIsReady) {
    if (sv::Input::GetMouseButtonDown(0)) mouseBegin(p);
    if (sv::Input::GetMouseButton(0)) mouseMove(p);
    if (sv::Input::GetMouseButtonUp(0)) mouseEnd(p);
  } else if (sv::Input::GetMouseButton(0) && (!rising_ || sv::Input::GetMouseButtonDown(0))) {
    // A swipe begun while the ball rises into the hands counts from where it began: a player
    // starts it as soon as the ball shows. Before that it counts from the latest point.
    _beginPos = p;
  }
  // A wait of exactly zero still counts as running; ResetCamera puts the timer back to -1.
  if (goalWait_ >= 0) {
    goalWait_ -= sv::Time::deltaTime();
    if (goalWait_ < 0) ResetCamera(pending_.angle, pending_.z, pending_.dir);
  }
  if (throwTimer_ >= 0) {
    throwTimer_ += sv::Time::deltaTime();
    if (throwTimer_ >= kThrowSeconds) Shoot();
  }
  // Comes last so that the camera works from the ball position this frame's input has set.
  if (MainCameraCore::share) MainCameraCore::share->UpdateCamera();
}

// The base step goes first because it may end the shot as a miss. The flag is cleared before
// ResetBall, so each new position brings up the ball once.
void ShootTest::FixedUpdate() {
  ShootBase::FixedUpdate();
  if (!waitCamera_ || !_cameraIsReady || BallIsShooting()) return;
  waitCamera_ = false;
  ResetBall();
}

void ShootTest::Init() {
  ShootBase::Init();
  _shootorType = ShootorType::PLAYER;
  PoolBall();
  if (auto* camera = MainCameraCore::share.get()) {
    camera->SetLookDefault(_cameraDefaultLook.get());
    camera->SetRing(_ringTrans.get());
  }
  TellCameraBall();
}

// With the default arc, distances are drawn from 1 to 7.17 and then clamped to 2 to 6.8, so a draw
// of 1.4 becomes 2.
void ShootTest::ResetPos() {
  const float angle = static_cast<float>(sv::Random::Range(kAngleLow, kAngleHigh + 1));
  const float z = sv::Mathf::Clamp(sv::Random::Range(arc.distanceMinZ, arc.distanceMaxZ), kNearest,
                                   kFarthest);
  ResetPos(angle, z);
}

void ShootTest::ResetPos(float angle, float z) { ResetPos(angle, z, PositionDirection::CENTER); }

// After a goal the move is put off and only remembered. A further call during the pause replaces
// the pending position and restarts the wait.
void ShootTest::ResetPos(float angle, float z, PositionDirection dir) {
  if (!decision().onGoal()) {
    ResetCamera(angle, z, dir);
    return;
  }
  pending_ = {angle, z, dir};
  // At a time scale of 0.5 the wait starts at 0.25, which Update counts down by deltaTime.
  goalWait_ = kGoalPause * sv::Time::timeScale();
}

// Setting goalWait_ to -1 drops a move still pending, which would otherwise override this one. The
// base ResetPos is named explicitly, as the virtual call would lead back here. It must run before
// the camera position is computed, because that uses the shooter's new rotation.
void ShootTest::ResetCamera(float angle, float z, PositionDirection dir) {
  goalWait_ = -1;
  ShootBase::ResetPos(angle, z, dir);
  InitPlayer();
  EventCameraPosChange.Raise(transform()->TransformPoint(sv::Vector3(0, 0, -z) + _cameraDeltaPos));
  if (MainCameraCore::share) MainCameraCore::share->reset();
  waitCamera_ = true;
}

// The ball starts straight below the shoot point, at local height -0.5, and stays kinematic so
// that the tween alone moves it.
void ShootTest::ResetBall() {
  if (!_currentBall) return;
  sv::Transform& ball = *_currentBall->transform();
  const sv::Vector3 local = transform()->InverseTransformPoint(_shootPoint);
  _ballBody->SetIsKinematic(true);
  _ballBody->SetVelocity({});
  _ballBody->SetAngularVelocity({});
  ball.SetLocalEulerAngles({});
  ball.SetLocalPosition({local.x, -0.5f, local.z});
  _currentBall->gameObject()->SetActive(true);
  rising_ = true;
  sv::Tweens::Move(ball, _shootPoint, kRiseSeconds)
      .SetEase(sv::Ease::OutCubic)
      .OnComplete([self = sv::Ref<ShootTest>(this)] {
        if (!self) return;
        self->rising_ = false;
        self->_ballIsReady = true;
        EventBallIsReady.Raise(true);
      });
}

// The figure becomes a child of the ball and so lifts and turns with it while the player aims. The
// figure before it is destroyed first, which keeps one thrower per shooter.
void ShootTest::InitPlayer() {
  if (Player.empty() || !_currentBall) return;
  if (CurrentPlayer) sv::Object::Destroy(CurrentPlayer.get());
  sv::GameObject* figure = sv::Templates::Instantiate(Player, _currentBall->transform());
  if (!figure) return;
  figure->transform()->SetLocalPosition(kFigureOffset);
  figure->transform()->SetLocalRotation(sv::Quaternion::identity());
  CurrentPlayer = figure;
}

void ShootTest::mouseBegin(const sv::Vector3& p) { _beginPos = _curPos = p; }

void ShootTest::mouseMove(const sv::Vector3& p) {
  _curPos = p;
  if (OffScreen(p)) {
    BallResetPos();
    return;
  }
  if (!_currentBall) return;
  sv::Transform& ball = *_currentBall->transform();
  const float v = SwipeFraction(_beginPos, _curPos);
  // The share of the remaining way covered this frame: damping 8 at 60 frames per second gives
  // about 0.13.
  const float step = damping * sv::Time::deltaTime();
  // Swipes beyond a fifth of the screen lift no further: with the default constant a swipe of 0.5
  // is cut to 0.2 and raises the target by 0.1.
  const sv::Vector3 lifted = _shootPoint + sv::Vector3(0, sv::Mathf::Clamp(v, -kLift, kLift) * _verticalMoveConstant, 0);
  ball.SetPosition(sv::Vector3::Lerp(ball.position(), lifted, step));
  sv::Camera* camera = sv::Camera::main();
  sv::RaycastHit hit;
  if (!camera || !sv::Physics::Raycast(camera->ScreenPointToRay(p), hit, kAimReach, kDefaultLayerMask,
                                       sv::QueryTriggerInteraction::Ignore)) {
    // With nothing under the pointer the ball still lifts but keeps its present aim.
    return;
  }
  sv::Vector3 toHit = ball.InverseTransformPoint(hit.point);
  toHit.y = 0;
  // A point straight above or below the ball gives no direction to turn to.
  if (toHit.sqrMagnitude() == 0) return;
  toHit = toHit.normalized();
  // In the ball's frame a point straight ahead gives a = 90 and no turn, while one directly to the
  // right gives a = 0 and a turn of 90 degrees. The current yaw is added because the target is a
  // rotation in the parent's frame. LaunchArc later reads this yaw as the aim.
  const float a = std::atan2(toHit.z, toHit.x) * sv::Mathf::Rad2Deg;
  const sv::Quaternion target =
      sv::Quaternion::Euler(-v * _rotateVerticalDeg, 90 - a + ball.localEulerAngles().y, 0);
  ball.SetLocalRotation(sv::Quaternion::Slerp(ball.localRotation(), target, step));
}

void ShootTest::mouseEnd(const sv::Vector3& p) {
  _curPos = p;
  // Child 0 is the ball's mesh, so a second child is the thrower figure.
  if (_currentBall && _currentBall->transform()->childCount() > 1) {
    CurrentPlayer = _currentBall->transform()->GetChild(1)->gameObject();
  }
  if (OffScreen(p)) {
    BallResetPos();
    return;
  }
  const float v = SwipeFraction(_beginPos, _curPos);
  // IsThrowing keeps a second release during the wind-up from adding to the speed again and
  // restarting the timer.
  if (v > kShootSwipe && _gameStart && GameController::LetsShoot() && !IsThrowing()) {
    // With a factor of 1, a swipe of 0.5 adds 0.2 and one of 0.25 takes off 0.05. The flight time
    // is unchanged, so the height curve stays the same and only the reach varies. The next
    // ResetPos computes the speed afresh.
    _zVelocity += (v - kArcSwipe) * _forceFactor;
    ShootWithAnim();
    return;
  }
  _beginPos = _curPos;
  if (_ballIsReady) BallMoveBack();
}

void ShootTest::BallMoveBack() {
  if (!_currentBall) return;
  sv::Transform& ball = *_currentBall->transform();
  sv::Tweens::Move(ball, _shootPoint, kBackMoveSeconds).SetEase(sv::Ease::OutCubic);
  sv::Tweens::LocalRotate(ball, {}, kBackTurnSeconds).SetEase(sv::Ease::OutCubic);
}

// The swipe starts over from the current point, so movement made before leaving the screen no
// longer counts.
void ShootTest::BallResetPos() {
  _beginPos = _curPos;
  if (_ballIsReady) BallMoveBack();
}

void ShootTest::ShootWithAnim() {
  if (CurrentPlayer) {
    if (auto* animator = CurrentPlayer->GetComponentInChildren<sv::Animator>()) animator->SetBool("Throw", true);
  }
  // Started even without a figure or animator, so the ball is thrown either way.
  throwTimer_ = 0;
}

void ShootTest::Shoot() {
  throwTimer_ = -1;
  if (CurrentPlayer) {
    // Moved from the ball to the shooter, or the figure would fly off with the ball during its
    // last half second.
    CurrentPlayer->transform()->SetParent(transform());
    sv::Object::Destroy(CurrentPlayer.get(), kFigureStays);
    CurrentPlayer = nullptr;
  }
  if (!_currentBall) return;
  _currentBall->ShowMesh(true);
  if (GameSoundController* sound = GameSoundController::share.get()) sound->PlayShootBall();
  // The decision is reset and listeners are told while the ball is still held; LaunchArc frees it
  // afterwards.
  ShootReset();
  EventShoot.Raise(this);
  _ballIsReady = false;
  EventBallIsReady.Raise(false);
  LaunchArc();
  if (MainCameraCore::share) MainCameraCore::share->LookAtBall();
}

// Must follow each change of _currentBall, or the camera would keep looking at the previous ball.
void ShootTest::TellCameraBall() {
  if (MainCameraCore::share) MainCameraCore::share->SetLookBall(_currentBall ? _currentBall->transform() : nullptr);
}

void ShootTest::ClearBalls() {
  sv::Debug::Log("ClearBalls");
  // The rising ball is about to be destroyed, so its rise must no longer hold back the swipe start
  // in Update.
  rising_ = false;
  ShootBase::ClearBalls();
  PoolBall();
  TellCameraBall();
}

void ShootTest::OnGoal(GoalType type) {
  // The base call pools the next ball first, so listeners to EventOnGoal already find that one in
  // _currentBall.
  ShootBase::OnGoal(type);
  TellCameraBall();
  EventOnGoal.Raise(type, this);
  // Raised after the event, so listeners still read the streak without this goal. Cheers stop
  // growing at 3: a fifth goal in a row plays level 3 as well.
  ++comb;
  if (GameSoundController* sound = GameSoundController::share.get()) sound->PlayCheers(std::clamp(comb, 0, 3));
  if (type == GoalType::CLEAR && MainCameraCore::share) MainCameraCore::share->Shake();
}

void ShootTest::OnFail() {
  ShootBase::OnFail();
  TellCameraBall();
  EventOnFail.Raise(this);
  // Cleared after the event, so listeners can still read the streak that has just ended.
  comb = 0;
}

}  // namespace suite
