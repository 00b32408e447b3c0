#pragma once
#include <string_view>

#include "sports/soccer/AutoShootDriver.h"

namespace soccer {

// The demo of the player in goal: from the start the keeper is the player's, seen from behind
// the goal (with `forceGKAtInit`), and the computer kicks every new turn (while `AutoShoot`
// holds).
class DemoGoalKeeper : public AutoShootDriver {
 public:
  static constexpr std::string_view kClassName = "DemoGoalKeeper";

  bool forceGKAtInit = true;  // scene setting

  DemoGoalKeeper() : AutoShootDriver(false) {}

 protected:
  bool AutoShootAtWake() const override { return forceGKAtInit; }
  void SetUpAtFirstFrame() override;
};

}  // namespace soccer
