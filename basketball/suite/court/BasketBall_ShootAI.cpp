/*
 * Runs a computer shooter on one countdown. A new position or the start of a game arms it, Update
 * counts the time, and AutoShoot launches the ball when the delay has passed. Goals and misses go
 * through the base class first and are then raised as events.
 */
#include "basketball/suite/court/BasketBall_ShootAI.h"

#include "basketball/suite/court/BallCore.h"
#include "basketball/suite/data/GameController.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"

namespace suite {

void BasketBall_ShootAI::OnDisable() {
  ShootBase::OnDisable();
  // Drops the pending wait, so a shooter that is enabled again does not shoot on an old countdown.
  waiting_ = false;
}

void BasketBall_ShootAI::Update() {
  if (!waiting_) return;
  waited_ += sv::Time::deltaTime();
  if (waited_ < _shootDelayTime) return;
  // Cleared before the checks below: a wait that ends before the game starts, after time is out or
  // while a ball flies is dropped, not retried. The next position or start arms a new one.
  waiting_ = false;
  const GameController* controller = _controller.get();
  if (_gameStart && !(controller && controller->IsTimeOut()) && !BallIsShooting()) AutoShoot();
}

void BasketBall_ShootAI::Init() {
  ShootBase::Init();
  _shootorType = ShootorType::COMPETITOR;
  PoolBall();
}

void BasketBall_ShootAI::ResetPos(float angle, float z, PositionDirection dir) {
  ShootBase::ResetPos(angle, z, dir);
  PlaceBall();
  WaitShoot();
}

void BasketBall_ShootAI::ClearBalls() {
  ShootBase::ClearBalls();
  PoolBall();
}

void BasketBall_ShootAI::OnGoal(GoalType type) {
  ShootBase::OnGoal(type);
  EventOnGoal.Raise(type, this);
}

void BasketBall_ShootAI::OnFail() {
  ShootBase::OnFail();
  EventOnFail.Raise(this);
}

void BasketBall_ShootAI::OnGameStart(bool on) {
  if (on && !_gameStart) WaitShoot();
  _gameStart = on;
}

void BasketBall_ShootAI::WaitShoot() {
  waiting_ = true;
  waited_ = 0;
}

void BasketBall_ShootAI::AutoShoot() {
  if (!_currentBall) return;
  ShootReset();
  EventShoot.Raise(this);
  const float r = sv::Random::Range(-_shootOffset, _shootOffset);
  _currentBall->transform()->SetLocalEulerAngles({0, r, 0});
  // Activation hid the mesh, so it must be shown again for the launch.
  _currentBall->ShowMesh(true);
  LaunchArc();
}

}  // namespace suite
