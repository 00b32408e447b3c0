#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace bowling {

// Fits a background laid out for a 480 x 800 screen to this screen as ImageScale does, but kept
// against the top edge and the left side.
class BackgroundScale : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BackgroundScale";
  void Start() override;
};

}  // namespace bowling
