#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace sv {
class GameObject;
}

namespace arcade {

// The arcade's boot screen: it keeps `gameController` (the music player) for the scenes that
// follow, and half a second of game time later opens the start screen.
class Arcade_BSKStartController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKStartController";
  static constexpr float kWait = 0.5f;

  sv::Ref<sv::GameObject> gameController;

  void Start() override;

 private:
  sv::Routine Boot();
};

}  // namespace arcade
