#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace arcade {

// The loading screen: a second of game time, then the stage loads in the background.
class Arcade_BSKLoadingController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKLoadingController";
  static constexpr float kWait = 1;

  void Start() override;

 private:
  sv::Routine LoadingScene();
};

}  // namespace arcade
