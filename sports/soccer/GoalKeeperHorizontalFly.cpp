#include "sports/soccer/GoalKeeperHorizontalFly.h"

#include <cmath>

#include "platform/anim/AnimationState.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/tween/Easing.h"
#include "sports/soccer/BallTarget.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/GoalKeeperLevel.h"
#include "sports/soccer/Shoot.h"

namespace soccer {

using sv::Mathf;

sv::Ref<GoalKeeperHorizontalFly> GoalKeeperHorizontalFly::share;
sv::Event<float> GoalKeeperHorizontalFly::EventChangeFlyDistance;
sv::Event<bool> GoalKeeperHorizontalFly::EventChangeIsAIControl;

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kSideYaw = 90;  // the dive clip falls forward: face the side to fall sideways
}  // namespace

void GoalKeeperHorizontalFly::SetIsAIControl(bool ai) {
  _isAIControl = ai;
  if (GoalKeeperLevel* level = GoalKeeperLevel::share.get()) {
    if (ai) {
      level->setGKPreviousLevel();
    } else {
      level->setGKControlByHuman();
    }
  }
  EventChangeIsAIControl.Raise(ai);
}

void GoalKeeperHorizontalFly::Start() {
  setFlyDistance(0.5f);
  Shoot::EventShoot.Subscribe(this, [this] { _isShoot = true; });
}

void GoalKeeperHorizontalFly::OnDestroy() { Shoot::EventShoot.Unsubscribe(this); }

void GoalKeeperHorizontalFly::MoveGKToLeft() {
  move = -1;
  ispressed = true;
  sv::Debug::LogError("Left");
}

void GoalKeeperHorizontalFly::MoveGKToRight() {
  move = 1;
  ispressed = true;
  sv::Debug::LogError("Right");
}

void GoalKeeperHorizontalFly::MoveGKStop() {
  move = 0;
  ispressed = false;
  sv::Debug::LogError("Stop");
}

void GoalKeeperHorizontalFly::reset() {
  justFinishSaving = false;
  _afterSave = 0;
  _isShoot = false;
  isSaving = previousIsSaving = false;
}

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
  _deltaDistance = distance;
  EventChangeFlyDistance.Raise(distance);
}

void GoalKeeperHorizontalFly::calculateFlyingDistance() {
  const BallTarget* target = BallTarget::share.get();
  if (!target) return;
  const float ownX = transform()->position().x;
  const float toTarget = target->Target().x - ownX;
  _sign = Mathf::Sign(toTarget);
  const float reach = kArmReach + _deltaDistance;
  const float d = std::abs(toTarget);
  if (_isAIControl) move = reach - 0.7f * _deltaDistance < d ? static_cast<int>(-_sign) : 0;
  deltaX = Mathf::Clamp(d, 0.0f, reach) - kArmReach;
  beginX = ownX;
  endX = ownX + deltaX * _sign;
  _postSaveMoveSpeed = 2 * deltaX;
}

void GoalKeeperHorizontalFly::Update() {
  if (!_started) {
    _started = true;
    SetIsAIControl(true);
  }
  const GoalKeeper* keeper = GoalKeeper::share.get();
  if (_isShoot && keeper) {
    const sv::AnimationState* dive = keeper->Diving();
    isSaving = dive != nullptr;
    if (!dive) {
      calculateFlyingDistance();
    } else {
      const float t = dive->normalizedTime();
      const bool centre = dive->name() == GoalKeeper::kSaveCenter;
      if (t < 0.5f && _superGoalKeeper) calculateFlyingDistance();
      Dive(*keeper, t, centre);
    }
    if (previousIsSaving && !isSaving) justFinishSaving = true;
    previousIsSaving = isSaving;
  }
  if (justFinishSaving) SlideAfterSave();
  if (!ispressed) move = 0;
}

// Flies from beginX toward endX along the dive, leaping for a high ball, body turned to the side.
void GoalKeeperHorizontalFly::Dive(const GoalKeeper& keeper, float normalizedTime, bool centre) {
  const float t = Mathf::Clamp01(normalizedTime);
  const float x = Mathf::LerpUnclamped(beginX, endX, sv::Easing::Evaluate(sv::Ease::OutCubic, t));
  const float lift = kDiveLift * keeper._blend.height * std::sin(kPi * Mathf::Clamp01(t * 1.6f));
  const sv::Vector3 at = transform()->position();
  transform()->SetPosition({x, Mathf::Max(lift, 0.0f), at.z});
  if (!centre) transform()->SetEulerAngles({0, _sign > 0 ? kSideYaw : -kSideYaw, 0});
}

void GoalKeeperHorizontalFly::SlideAfterSave() {
  const float dt = sv::Time::deltaTime();
  _afterSave += dt;
  const sv::Vector3 at = transform()->position();
  transform()->SetPosition({at.x + dt * _postSaveMoveSpeed * _sign, at.y, at.z});
  if (_afterSave < _postSaveMoveDuration) return;
  justFinishSaving = false;
  _afterSave = 0;
  _isShoot = false;
}

const sv::MethodTable& GoalKeeperHorizontalFly::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<GoalKeeperHorizontalFly>()
          .Add("MoveGKToLeft", &GoalKeeperHorizontalFly::MoveGKToLeft)
          .Add("MoveGKToRight", &GoalKeeperHorizontalFly::MoveGKToRight)
          .Add("MoveGKStop", &GoalKeeperHorizontalFly::MoveGKStop);
  return table;
}

}  // namespace soccer
