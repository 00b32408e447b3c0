/*
 * Walks the keeper along x, in the direction GoalKeeperHorizontalFly holds in move. The speed
 * comes from the row last raised by GoalKeeperLevel::EventChangeLevel, so the keeper stands still
 * until a first level arrives.
 */
#include "sports/soccer/GoalKeeperRootMotion.h"

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/GoalKeeperHorizontalFly.h"
#include "sports/soccer/GoalKeeperLevel.h"

namespace soccer {

sv::Ref<GoalKeeperRootMotion> GoalKeeperRootMotion::share;

void GoalKeeperRootMotion::Awake() {
  share = this;
  GoalKeeperLevel::EventChangeLevel.Subscribe(this, [this](LevelGK row, int) { _levelGK = row; });
}

void GoalKeeperRootMotion::OnDestroy() { GoalKeeperLevel::EventChangeLevel.Unsubscribe(this); }

void GoalKeeperRootMotion::Update() {
  const GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get();
  const GoalKeeper* keeper = GoalKeeper::share.get();
  // During a dive GoalKeeperHorizontalFly sets the position, and walking would add to it.
  if (!_levelGK || !_shouldMove || !fly || (keeper && keeper->Diving())) return;
  const sv::Vector3 at = transform()->position();
  // The sign is flipped: a move of -1 raises x. At _moveSpeed 2, baseSpeed 0.4 and a frame of 0.02
  // s the step is 0.016.
  const float x = at.x + _levelGK->_moveSpeed * baseSpeed * sv::Time::deltaTime() *
                             static_cast<float>(-fly->move);
  transform()->SetPosition({sv::Mathf::Clamp(x, -kMaxX, kMaxX), at.y, at.z});
}

}  // namespace soccer
