#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace bowling {

// Blows its own object apart as the scene starts.
class QuickStart : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "QuickStart";

  void Start() override;
};

}  // namespace bowling
