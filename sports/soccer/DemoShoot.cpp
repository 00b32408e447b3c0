/*
 * Runs the turn cycle: Reset puts the kicker, keepers, judge, wall and camera back in that order,
 * and AutoResetAfterShootFinish calls it after a delay once a shot is judged.
 */
#include "sports/soccer/DemoShoot.h"

#include "platform/core/GameObject.h"
#include "sports/soccer/CameraManager.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/GoalKeeperHorizontalFly.h"
#include "sports/soccer/RunAfter.h"
#include "sports/soccer/ShootAI.h"
#include "sports/soccer/Wall.h"

namespace soccer {

sv::Ref<DemoShoot> DemoShoot::share;

void DemoShoot::Reset(bool shouldRandomNewPos) {
  // The kicker goes first because PlaceWall takes the wall's position from it. Passing its current
  // X and Z keeps the same spot; the call without arguments is for a new one.
  if (ShootAI* kicker = ShootAI::shareAI.get()) {
    if (shouldRandomNewPos) {
      kicker->reset();
    } else {
      kicker->reset(kicker->BallPositionX(), kicker->BallPositionZ());
    }
  }
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->reset();
  if (GoalKeeper::share) GoalKeeper::share->reset();
  if (GoalDetermine::share) GoalDetermine::share->reset();
  PlaceWall();
  if (CameraManager::share) CameraManager::share->reset();
}

void DemoShoot::SetIsWallKick(bool wallKick) {
  _isWallKick = wallKick;
  PlaceWall();
}

void DemoShoot::PlaceWall() const {
  Wall* wall = Wall::share.get();
  if (!wall) return;
  // The flag is passed on even when false, so an earlier wall is switched off; a position is set
  // only when a wall is wanted.
  wall->SetIsWall(_isWallKick);
  if (_isWallKick && ShootAI::shareAI) wall->setWall(ShootAI::shareAI->transform()->position());
}

const sv::MethodTable& DemoShoot::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DemoShoot>()
          .Add("OnClick_NewTurnRandomPosition", &DemoShoot::OnClick_NewTurnRandomPosition)
          .Add("OnClick_NewTurnSamePosition", &DemoShoot::OnClick_NewTurnSamePosition);
  return table;
}

void AutoResetAfterShootFinish::Start() {
  GoalDetermine::EventFinishShoot.Subscribe(this, [this](bool, Area) {
    // The random flag is copied when the shot is judged, so changing RandomNewPos during the delay
    // affects only later turns.
    RunAfter::runAfter(*gameObject(), [random = RandomNewPos] {
      if (DemoShoot::share) DemoShoot::share->Reset(random);
    }, resetAfter);
  });
  // A turn prepared by other means, such as a button, cancels the waiting reset, which would
  // otherwise start a second turn. Both calls must use the same game object as the key.
  Shoot::EventDidPrepareNewTurn.Subscribe(this, [this] { RunAfter::removeTasks(*gameObject()); });
}

void AutoResetAfterShootFinish::OnDestroy() {
  GoalDetermine::EventFinishShoot.Unsubscribe(this);
  Shoot::EventDidPrepareNewTurn.Unsubscribe(this);
}

}  // namespace soccer
