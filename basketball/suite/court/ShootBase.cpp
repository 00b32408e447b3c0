/*
 * Runs one shot from placing the ball to its result. ResetPos works out the flight and the shoot
 * point, PlaceBall and LaunchArc put the current ball there and send it off, and BallCore's static
 * events report its contacts. Those contacts and the per-step check in FixedUpdate feed decision_,
 * and Resolve turns its outcome into the virtual OnGoal or OnFail. Both take the next idle ball
 * from the pool, so the ball just thrown can finish its fall while a new current ball waits.
 */
#include "basketball/suite/court/ShootBase.h"

#include "basketball/suite/court/BallCore.h"
#include "basketball/suite/court/HoopCore.h"
#include "basketball/suite/court/NetCore.h"
#include "basketball/suite/data/GameController.h"
#include "basketball/suite/data/GameSoundController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"

namespace suite {

// Static, so one subscription hears every shooter; the shooter passed along tells them apart.
sv::Event<GoalType, ShootBase*> ShootBase::EventOnGoal;
sv::Event<ShootBase*> ShootBase::EventOnFail;
sv::Event<ShootBase*> ShootBase::EventShoot;

// The ball events are static too and report every ball, which is why OnHit, OnTouch and OnPass
// first compare the ball with _currentBall.
void ShootBase::OnEnable() {
  GameController::EventGameStart.Subscribe(this, [this](bool on) { OnGameStart(on); });
  BallCore::EventOnHit.Subscribe(this, [this](BallCore* b, const sv::Collision& c) { OnHit(b, c); });
  BallCore::EventOnTouch.Subscribe(this,
                                   [this](BallCore* b, const sv::Collision& c) { OnTouch(b, c); });
  BallCore::EventOnPass.Subscribe(this, [this](BallCore* b, sv::Collider& c) { OnPass(b, c); });
}

void ShootBase::OnDisable() {
  GameController::EventGameStart.Unsubscribe(this);
  BallCore::EventOnHit.Unsubscribe(this);
  BallCore::EventOnTouch.Unsubscribe(this);
  BallCore::EventOnPass.Unsubscribe(this);
}

// A ball still held (kinematic) is not in play yet.
void ShootBase::FixedUpdate() {
  if (!_currentBall || !_ballBody || _ballBody->isKinematic() || !decision_.isShooting()) return;
  const auto outcome = decision_.OnStep(sv::Time::fixedDeltaTime(), _ballBody->velocity().magnitude());
  if (outcome == GoalDecision::Outcome::MISS) _currentBall->SetDropDown();
  Resolve(outcome);
}

void ShootBase::Init() { _controller = GameController::share; }

void ShootBase::ResetPos(float angle, float z, PositionDirection dir) {
  _flyTime = ShotArc::FlyTime(arc, z);
  _zVelocity = z / _flyTime;
  transform()->SetLocalEulerAngles({0, ShotArc::PlacedAngle(arc, angle, z, dir), 0});
  _shootPoint = transform()->TransformPoint({0, 0, -z});
}

void ShootBase::ClearBalls() {
  for (auto& ball : _balls) {
    if (ball) sv::Object::Destroy(ball.get());
  }
  _balls.clear();
  _currentBall = nullptr;
  // A shot whose ball is gone is over, not in flight for ever.
  decision_ = {};
}

void ShootBase::OnGoal(GoalType) { PoolBall(); }

void ShootBase::OnFail() { PoolBall(); }

// The flag is kept as well as applied, so PoolBall can give the same state to each ball that
// becomes current later.
void ShootBase::SetBallFire(bool on) {
  _ballFire = on;
  if (_currentBall) _currentBall->BallFire(on);
}

// An inactive ball counts as free. A ball in play is active and is passed over, so the pool grows
// only when no ball is idle.
void ShootBase::PoolBall() {
  for (auto& ball : _balls) {
    if (!ball || ball->activeSelf()) continue;
    _currentBall = ball->GetComponent<BallCore>();
    _currentBall->BallFire(_ballFire);
    _ballBody = ball->GetComponent<sv::Rigidbody>();
    _ballBody->SetIsKinematic(true);
    return;
  }
  addBall();
}

// The new ball is made inactive before the closing PoolBall call, which then finds it and makes it
// current. When the template fails, the call returns early and _currentBall keeps its old value.
void ShootBase::addBall() {
  sv::GameObject* ball = sv::Templates::Instantiate(_ballTemplate, transform());
  if (!ball || !ball->GetComponent<BallCore>()) {
    sv::Debug::LogError("ShootBase: no ball template '" + _ballTemplate + "'");
    return;
  }
  ball->SetActive(false);
  _balls.emplace_back(ball);
  if (_ballMat) {
    if (auto* mesh = ball->GetComponentInChildren<sv::MeshRenderer>()) mesh->SetSharedMaterial(_ballMat);
  }
  // Each ball is registered with the net once, when it is made; with no NetCore at that moment the
  // step is skipped.
  if (NetCore::share) NetCore::share->addBallCollider2Net(ball->GetComponent<sv::SphereCollider>());
  PoolBall();
}

void ShootBase::PlaceBall() {
  if (!_currentBall) return;
  _ballBody->SetIsKinematic(true);
  _ballBody->SetVelocity({});
  _ballBody->SetAngularVelocity({});
  sv::Transform& ball = *_currentBall->transform();
  ball.SetLocalEulerAngles({});
  ball.SetPosition(_shootPoint);
  _currentBall->gameObject()->SetActive(true);
}

// Ring and ball heights are both local, so their difference is right only if the ring's parent and
// the shooter stand at the same height. The ball's own yaw is the aim. The velocity is worked out
// in the shooter's frame and then turned to world space.
void ShootBase::LaunchArc() {
  if (!_currentBall) return;
  sv::Transform& ball = *_currentBall->transform();
  const float height = (_ringTrans ? _ringTrans->localPosition().y : 0) - ball.localPosition().y;
  const sv::Vector3 local = ShotArc::LaunchVelocity(arc, _zVelocity, ball.localEulerAngles().y,
                                                    height, sv::Physics::gravity().y, _flyTime);
  _ballBody->SetIsKinematic(false);
  _ballBody->SetVelocity(transform()->TransformDirection(local));
  _ballBody->SetAngularVelocity(ball.TransformDirection({_yVelocity, 0, 0}));
}

void ShootBase::OnHit(BallCore* ball, const sv::Collision& collision) {
  if (ball != _currentBall.get() || !collision.gameObject) return;
  const std::string& tag = collision.gameObject->tag();
  const auto outcome = decision_.OnCollision(tag);
  if (tag == "Floor") Impact(&GameSoundController::ballImpactFloor, 1);
  if (tag == "ring") Impact(&GameSoundController::ballImpactRing, 0.2f);
  if (tag == "Board") {
    Impact(&GameSoundController::ballImpactHoop, 1);
    if (HoopCore::share) HoopCore::share->PlayHitEffect();
  }
  // Resolve comes after the sounds because it can change _currentBall through PoolBall, and Impact
  // plays on _currentBall.
  Resolve(outcome);
}

void ShootBase::OnTouch(BallCore* ball, const sv::Collision& collision) {
  if (ball != _currentBall.get() || !collision.gameObject) return;
  const auto outcome = decision_.OnStay(collision.gameObject->name(), _ballBody->velocity().magnitude());
  if (outcome == GoalDecision::Outcome::MISS) ball->SetDropDown();
  Resolve(outcome);
}

void ShootBase::OnPass(BallCore* ball, sv::Collider& other) {
  if (ball != _currentBall.get()) return;
  bool slow = false;
  const auto outcome = decision_.OnTrigger(other.gameObject()->name(), slow);
  // Cuts the speed to a third and keeps the direction: 6 units per second become 2.
  if (slow) _ballBody->SetVelocity(_ballBody->velocity() / 3);
  if (outcome == GoalDecision::Outcome::GOAL) Impact(&GameSoundController::ballImpactNet, 1);
  Resolve(outcome);
}

// Takes a pointer to a member, so callers name a clip list without first checking that the sound
// controller exists.
void ShootBase::Impact(std::vector<Clip> GameSoundController::*clips, float volume) {
  const GameSoundController* sound = GameSoundController::share.get();
  if (sound && _currentBall) _currentBall->PlayRandomClip(sound->*clips, volume);
}

// Any outcome other than GOAL or MISS leaves the shot running.
void ShootBase::Resolve(GoalDecision::Outcome outcome) {
  if (outcome == GoalDecision::Outcome::GOAL) OnGoal(decision_.goalType());
  if (outcome == GoalDecision::Outcome::MISS) OnFail();
}

}  // namespace suite
