#pragma once
#include "platform/core/Component.h"

namespace hub {

// A hint text that goes away by itself a few seconds after its scene starts.
class HideTextStart : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "HideTextStart";
  static constexpr float kLifetime = 4;
  void Start() override;
};

}  // namespace hub
