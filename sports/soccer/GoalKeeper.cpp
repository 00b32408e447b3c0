#include "sports/soccer/GoalKeeper.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace soccer {

sv::Ref<GoalKeeper> GoalKeeper::share;
sv::Ref<GoalKeeperHorizontalFly> GoalKeeperHorizontalFly::share;

void GoalKeeper::Awake() {
  share = this;
  home_ = transform()->position();
  homeRotation_ = transform()->rotation();
}

void GoalKeeper::reset() { transform()->SetPositionAndRotation(home_, homeRotation_); }

}  // namespace soccer
