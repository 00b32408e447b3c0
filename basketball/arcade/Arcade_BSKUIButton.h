#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace arcade {

// The shoot button of the hold-to-shoot thrower, through its pointer listener: a press starts
// the charge, a click (the finger lifted on the button) ends it, and leaving the button does
// nothing.
class Arcade_BSKUIButton : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKUIButton";

  void Start() override;

  static void shootBtnDown();
  static void shootBtnUp();
  static void shootBtnCancel();
};

}  // namespace arcade
