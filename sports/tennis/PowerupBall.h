#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tennis {

class PowerupBallSpawner;
class TennisPlayer;

// A power-up floating over the court: the first ball the player sent that flies through it
// becomes a fire ball, which the opponent cannot return.
class PowerupBall : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PowerupBall";

  sv::Ref<TennisPlayer> player;
  sv::Ref<PowerupBallSpawner> spawner;

  void SetSpawner(PowerupBallSpawner* owner);
  void Start() override;
  void OnTriggerEnter(sv::Collider& other) override;
};

}  // namespace tennis
