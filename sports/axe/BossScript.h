#pragma once
#include "platform/core/Component.h"

namespace axe {

// The boss of a boss level: its health, what one axe takes off, and the axes it asks for.
class BossScript : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BossScript";

  float health = 10;
  float damage = 4;
  int noOfAxeRequired = 3;
};

}  // namespace axe
