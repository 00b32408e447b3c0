#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

namespace arcade {

// The shoot button of the hold-to-shoot thrower: a press starts the charge, a click (the
// finger lifted on the button) ends it, and leaving the button does nothing.
class Arcade_BSKUIButton : public sv::Component,
                           public sv::PointerDownHandler,
                           public sv::PointerClickHandler,
                           public sv::PointerExitHandler {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKUIButton";

  void OnPointerDown(sv::PointerEventData& data) override;
  void OnPointerClick(sv::PointerEventData& data) override;
  void OnPointerExit(sv::PointerEventData& data) override;

  static void shootBtnDown();
  static void shootBtnUp();
  static void shootBtnCancel();
};

}  // namespace arcade
