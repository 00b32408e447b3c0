#pragma once
#include "baseball/foundation/ui/ListenerRef.h"
#include "baseball/foundation/ui/OnButtonClickListener.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {
class UIButton;
}

namespace baseball {

// Passes the clicks of the toolkit button on its object to one listener, with the button's
// number. A missing or disabled button reports nothing.
class ButtonClickListener : public sv::Component, public sv::UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "ButtonClickListener";
  int buttonId = -1;
  ListenerRef<OnButtonClickListener> buttonClickListener;
  sv::Ref<sv::UIButton> button;

  void Awake() override;
  void OnClick() override;
};

}  // namespace baseball
