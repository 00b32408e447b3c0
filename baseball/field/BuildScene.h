#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace baseball {

// The stadium's extras: on a device of the middle tier or better, a crowd on the stands.
class BuildScene : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BuildScene";

  void Awake() override;
};

}  // namespace baseball
