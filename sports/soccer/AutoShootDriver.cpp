/*
 * Schedules a computer kick whenever a turn becomes ready, leaving the starting flag and the scene
 * setup to the derived driver.
 */
#include "sports/soccer/AutoShootDriver.h"

#include "sports/soccer/RunAfter.h"
#include "sports/soccer/Shoot.h"
#include "sports/soccer/ShootAI.h"

namespace soccer {

void AutoShootDriver::Awake() {
  // Asked here rather than in the constructor, where a virtual call would not reach the derived
  // class.
  _autoShoot = AutoShootAtWake();
  Shoot::EventDidPrepareNewTurn.Subscribe(this, [this] { OnNewTurn(); });
}

void AutoShootDriver::Start() { StartCoroutine(FirstFrame()); }

void AutoShootDriver::OnDestroy() { Shoot::EventDidPrepareNewTurn.Unsubscribe(this); }

sv::Routine AutoShootDriver::FirstFrame() {
  co_await sv::WaitForEndOfFrame();
  SetUpAtFirstFrame();
}

void AutoShootDriver::OnNewTurn() {
  // Comes before the AutoShoot test, so a pending kick is dropped even when automatic kicking has
  // since been turned off.
  if (_cancelPending) RunAfter::removeTasks(*this);
  if (!_autoShoot) return;
  RunAfter::runAfter(*this, [] {
    if (ShootAI::shareAI) ShootAI::shareAI->shoot();
  }, shootAfter);
}

}  // namespace soccer
