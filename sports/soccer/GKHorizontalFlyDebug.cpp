/*
 * Turns button, toggle and slider calls into orders for the shared GoalKeeperHorizontalFly, and
 * follows its control event to fit the panel to the turn. The toggle does not touch the buttons
 * itself: it sets the keeper's control, and the buttons and hint change in the handler of the
 * event. Calls made while there is no such keeper do nothing to it.
 */
#include "sports/soccer/GKHorizontalFlyDebug.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "sports/soccer/GoalKeeperHorizontalFly.h"
#include "sports/soccer/TuningText.h"

namespace soccer {

sv::Ref<GKHorizontalFlyDebug> GKHorizontalFlyDebug::share;

void GKHorizontalFlyDebug::Start() {
  // The handler captures this panel, so OnDestroy has to unsubscribe it, or a later event would
  // call into a destroyed object.
  GoalKeeperHorizontalFly::EventChangeIsAIControl.Subscribe(
      this, [this](bool ai) { OnChangeIsAIControl(ai); });
}

void GKHorizontalFlyDebug::OnDestroy() {
  GoalKeeperHorizontalFly::EventChangeIsAIControl.Unsubscribe(this);
}

void GKHorizontalFlyDebug::OnToggle_BeGoalKeeper(bool be) {
  // The toggle asks whether the player keeps goal, the reverse of the flag: on means AI control
  // off.
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->SetIsAIControl(!be);
}

void GKHorizontalFlyDebug::OnClick_GKMoveLeft() {
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->MoveGKToLeft();
}

void GKHorizontalFlyDebug::OnClick_GKMoveRight() {
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->MoveGKToRight();
}

void GKHorizontalFlyDebug::StopMove() {
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->MoveGKStop();
}

// The move buttons belong to the player's turns in goal; on a kicking turn they would sit
// under the swipe.
void GKHorizontalFlyDebug::OnChangeIsAIControl(bool ai) {
  if (_buttonGKLeft) _buttonGKLeft->SetActive(!ai);
  if (_buttonGKRight) _buttonGKRight->SetActive(!ai);
  if (tutorial) tutorial->SetText(ai ? kKickHint : kKeepHint);
  // A button hidden while it is held may not report its release, so the walk is ended here as the
  // AI takes over.
  if (ai) StopMove();
}

void GKHorizontalFlyDebug::onValueChange_GKDeltaDistance(float value) {
  // A slider at 0.5 gives a distance of 2, shown as 2.00.
  const float distance = 4 * value;
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->setFlyDistance(distance);
  ShowValue(_labelGKDeltaDistance, "%.2f", distance);
}

const sv::MethodTable& GKHorizontalFlyDebug::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<GKHorizontalFlyDebug>()
          .Add("OnClick_GKMoveLeft", &GKHorizontalFlyDebug::OnClick_GKMoveLeft)
          .Add("OnClick_GKMoveRight", &GKHorizontalFlyDebug::OnClick_GKMoveRight)
          .Add("StopMove", &GKHorizontalFlyDebug::StopMove)
          .Add("onValueChange_GKDeltaDistance",
               &GKHorizontalFlyDebug::onValueChange_GKDeltaDistance);
  return table;
}

}  // namespace soccer
