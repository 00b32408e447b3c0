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
#include "sports/soccer/GoalKeeperClone.h"
#include "sports/soccer/GoalKeeperLevel.h"
#include "sports/soccer/Shoot.h"

namespace soccer {

using sv::Mathf;

sv::Ref<GoalKeeperHorizontalFly> GoalKeeperHorizontalFly::share;
sv::Event<float> GoalKeeperHorizontalFly::EventChangeFlyDistance;
sv::Event<bool> GoalKeeperHorizontalFly::EventChangeIsAIControl;

namespace {
constexpr float kSideYaw = 90;  // the dive clip falls forward: face the side to fall sideways
// The hands' height above the feet at the end of each dive: stretched out flat to the side, and
// raised overhead in the jump of a save in the middle; and how high each takes the keeper.
constexpr float kHandsFlatHeight = 0.15f;
constexpr float kMaxLift = 1.7f;
constexpr float kHandsUpHeight = 2.1f;
constexpr float kMaxJump = 0.6f;
constexpr float kFallRate = 3;  // back on the grass a third of a dive after it ends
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
  sv::Debug::LogDebug("Left");
}

void GoalKeeperHorizontalFly::MoveGKToRight() {
  move = 1;
  ispressed = true;
  sv::Debug::LogDebug("Right");
}

void GoalKeeperHorizontalFly::MoveGKStop() {
  move = 0;
  ispressed = false;
  sv::Debug::LogDebug("Stop");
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

float GoalKeeperHorizontalFly::NearDistance(const GoalKeeper& keeper) {
  const GoalKeeperClone* clone = GoalKeeperClone::share.get();
  if (!clone) return 0;
  return keeper._blend.direction == 0 ? clone->nearDistanceRight : clone->nearDistanceLeft;
}

void GoalKeeperHorizontalFly::calculateFlyingDistance() {
  const BallTarget* target = BallTarget::share.get();
  const GoalKeeper* keeper = GoalKeeper::share.get();
  if (!target || !keeper) return;
  const float ownX = transform()->position().x;
  const float toTarget = target->Target().x - ownX;
  _sign = Mathf::Sign(toTarget);
  const float near = NearDistance(*keeper);
  const float reach = near + _deltaDistance;
  const float d = std::abs(toTarget);
  if (_isAIControl) move = reach - 0.7f * _deltaDistance < d ? static_cast<int>(-_sign) : 0;
  // A ball within the hands' stretch needs no flight, and never one away from it.
  deltaX = Mathf::Max(Mathf::Clamp(d, 0.0f, reach) - near, 0.0f);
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
      Dive(t, centre);
    }
    if (previousIsSaving && !isSaving) justFinishSaving = true;
    previousIsSaving = isSaving;
  }
  if (justFinishSaving) SlideAfterSave();
  if (!ispressed) move = 0;
}

// Flies from beginX toward endX along the dive, body turned to the side, rising so that the
// stretched hands meet the ball's height as the dive ends (when the ball arrives), then falling
// back to the grass.
void GoalKeeperHorizontalFly::Dive(float normalizedTime, bool centre) {
  const float t = Mathf::Clamp01(normalizedTime);
  const float x = Mathf::LerpUnclamped(beginX, endX, sv::Easing::Evaluate(sv::Ease::OutCubic, t));
  const float fall = Mathf::Clamp01(1 - (normalizedTime - 1) * kFallRate);
  const float rise = sv::Easing::Evaluate(sv::Ease::OutQuad, t) * fall;
  const float height = BallTarget::share ? BallTarget::share->Target().y : 0;
  const float lift = Mathf::Clamp(height - (centre ? kHandsUpHeight : kHandsFlatHeight), 0.0f,
                                  centre ? kMaxJump : kMaxLift);
  const sv::Vector3 at = transform()->position();
  transform()->SetPosition({x, lift * rise, at.z});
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
