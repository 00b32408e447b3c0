#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/input/KeyCode.h"

namespace devscenes {

// Logs "abc" when its key is pressed.
class Playerpreg : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Playerpreg";
  sv::KeyCode key = sv::KeyCode::Space;
  void Update() override;
};

}  // namespace devscenes
