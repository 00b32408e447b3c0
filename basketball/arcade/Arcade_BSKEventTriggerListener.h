#pragma once
#include <string_view>

#include "basketball/arcade/ArcadePointerListener.h"

namespace arcade {

// The pointer listener of the hold-to-shoot button.
class Arcade_BSKEventTriggerListener : public ArcadePointerListener {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKEventTriggerListener";

  static Arcade_BSKEventTriggerListener& Get(sv::GameObject& object) {
    return GetOf<Arcade_BSKEventTriggerListener>(object);
  }
};

}  // namespace arcade
