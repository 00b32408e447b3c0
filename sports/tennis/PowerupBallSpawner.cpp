/*
 * Places at most one power-up at a time, at a random x offset around its own position, and gives
 * it a link back to this spawner.
 */
#include "sports/tennis/PowerupBallSpawner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "sports/tennis/PowerupBall.h"

namespace tennis {

void PowerupBallSpawner::RandomSpawn() {
  // A draw other than 0 leaves the court as it is.
  if (sv::Random::Range(0, chance) != 0 || ball || !powerup.valid()) return;
  const sv::Vector3 at =
      transform()->position() + sv::Vector3::right() * sv::Random::Range(-range, range);
  ball = sv::Templates::Instantiate(powerup.name, at, sv::Quaternion::identity());
  if (auto* power = ball ? ball->GetComponent<PowerupBall>() : nullptr) power->SetSpawner(this);
}

}  // namespace tennis
