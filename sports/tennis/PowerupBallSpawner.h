#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

namespace sv {
class GameObject;
}

namespace tennis {

// Now and then puts a power-up over the opponent's half, somewhere across the court; a ball
// the player sends through it catches fire.
class PowerupBallSpawner : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PowerupBallSpawner";

  sv::Template powerup;
  float range = 2;
  int chance = 3;
  sv::Ref<sv::GameObject> ball;  // the power-up now in the scene

  void RandomSpawn();
};

}  // namespace tennis
