/*
 * Switches touch off at a kick and on again for the next turn. It listens to Shoot's static events
 * while enabled, and the handlers look up the current Shoot when they fire.
 */
#include "sports/soccer/RugbyTurns.h"

#include "sports/soccer/Shoot.h"

namespace soccer {

void RugbyTurns::OnEnable() {
  Shoot::EventShoot.Subscribe(this, [] {
    if (Shoot::share) Shoot::share->disableTouch();
  });
  Shoot::EventDidPrepareNewTurn.Subscribe(this, [] {
    if (Shoot::share) Shoot::share->enableTouch();
  });
}

void RugbyTurns::OnDisable() {
  Shoot::EventShoot.Unsubscribe(this);
  Shoot::EventDidPrepareNewTurn.Unsubscribe(this);
}

}  // namespace soccer
