#pragma once
#include "platform/core/Component.h"

namespace hub {

// Removes its object `lifeline` seconds after its first frame.
class DestroySelf : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "DestroySelf";
  float lifeline = 0;
  void Start() override;
};

}  // namespace hub
