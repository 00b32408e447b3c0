#pragma once
#include "platform/core/Component.h"

namespace hub {

// Switches its object's trail off on a small phone.
class TrailRenderEnabler : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TrailRenderEnabler";
  void Awake() override;
};

}  // namespace hub
