#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace tennis {

// Rises along its own up axis at `speed` units per second: a floating score or effect.
class MoveUp : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MoveUp";
  float speed = 1;
  void Update() override;
};

}  // namespace tennis
