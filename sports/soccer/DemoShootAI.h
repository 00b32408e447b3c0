#pragma once
#include <string_view>

#include "sports/soccer/AutoShootDriver.h"

namespace soccer {

// The demo where the computer kicks and the player keeps goal, seen from behind the ball: every
// new turn the computer kicks on its own (while `AutoShoot` holds).
class DemoShootAI : public AutoShootDriver {
 public:
  static constexpr std::string_view kClassName = "DemoShootAI";

  bool forceShootByAI = true;  // scene setting: `AutoShoot` when the driver wakes

  DemoShootAI() : AutoShootDriver(true) {}

 protected:
  bool AutoShootAtWake() const override { return forceShootByAI; }
  void SetUpAtFirstFrame() override;
};

}  // namespace soccer
