#include "sports/tennis/CourtTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "sports/tennis/TennisBall.h"
#include "sports/tennis/TennisGameManager.h"

namespace tennis {

void CourtTrigger::OnTriggerEnter(sv::Collider& other) {
  if (!manager || !other.gameObject()->CompareTag(TennisBall::kTag)) return;
  auto* ball = other.GetComponent<TennisBall>();
  // A fire ball's point is won where it touches the ground, not as it comes down in court.
  if (!ball || ball->inactive || (ball->fiery() && !net)) return;
  manager->CourtTriggered(net);
}

}  // namespace tennis
