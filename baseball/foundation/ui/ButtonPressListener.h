#pragma once
#include "baseball/foundation/ui/ListenerRef.h"
#include "baseball/foundation/ui/OnButtonPressListener.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {
class UIButton;
}

namespace baseball {

// Passes the presses and releases of the toolkit button on its object to one listener, with
// the button's number. A missing or disabled button reports nothing.
class ButtonPressListener : public sv::Component, public sv::UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "ButtonPressListener";
  int buttonId = -1;
  ListenerRef<OnButtonPressListener> buttonPressListener;
  sv::Ref<sv::UIButton> button;

  void Awake() override;
  void OnPress(bool pressed) override;
};

}  // namespace baseball
