#include "sports/tennis/CourtTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "sports/tennis/TennisBall.h"
#include "sports/tennis/TennisGameManager.h"

namespace tennis {

void CourtTrigger::OnTriggerEnter(sv::Collider& other) {
  if (!manager || !other.gameObject()->CompareTag(TennisBall::kTag)) return;
  auto* ball = other.GetComponent<TennisBall>();
  if (ball && !ball->inactive) manager->CourtTriggered(net);
}

}  // namespace tennis
