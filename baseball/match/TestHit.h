#pragma once
#include <string_view>

#include "baseball/foundation/common/EHitResult.h"
#include "platform/core/Component.h"

namespace baseball {

// A debugging aid set on the baseball root in a scene: every pitch starts with these outs and
// runners, the user bats, and the batter swings by himself.
class TestHit : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TestHit";
  // The runner id the hook puts on its bases.
  static constexpr int kRunnerId = 20010038;

  int outs = 0;
  bool firstRunner = false;
  bool secondRunner = false;
  bool thirdRunner = false;
  // The hook's swing: a bunt or not, and the batted ball it forces.
  bool isBunt = false;
  float hitAngle = 45;
  EHitResult hitResult = EHitResult::Single;
};

}  // namespace baseball
