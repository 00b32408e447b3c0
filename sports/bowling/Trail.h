#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace bowling {

// A marker under the finger, 3 units in front of the main camera.
class Trail : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Trail";
  static constexpr float kDepth = 3;
  void Update() override;
};

}  // namespace bowling
