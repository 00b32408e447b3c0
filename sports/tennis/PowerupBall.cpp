/*
 * Turns a ball that enters its trigger into a combo for the player, then removes itself. The
 * player comes from the match manager at start; without a manager it keeps its earlier value.
 */
#include "sports/tennis/PowerupBall.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "sports/tennis/PowerupBallSpawner.h"
#include "sports/tennis/TennisBall.h"
#include "sports/tennis/TennisGameManager.h"
#include "sports/tennis/TennisPlayer.h"

namespace tennis {

void PowerupBall::SetSpawner(PowerupBallSpawner* owner) { spawner = owner; }

void PowerupBall::Start() {
  if (auto* manager = TennisGameManager::instance.get()) player = manager->player;
}

void PowerupBall::OnTriggerEnter(sv::Collider& other) {
  auto* ball = other.GetComponent<TennisBall>();
  // A ball last hit by the opponent passes through without effect.
  if (!ball || !ball->playerHit) return;
  if (player) player->ComboDone(ball);
  if (spawner) spawner->RandomSpawn();
  sv::Object::Destroy(gameObject());
}

}  // namespace tennis
