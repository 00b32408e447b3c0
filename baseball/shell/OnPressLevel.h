#pragma once
#include "baseball/shell/DialogLevelUp.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace baseball {

// On a level badge: holding it shows the level panel, letting go hides it.
class OnPressLevel : public sv::Component, public sv::UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "OnPressLevel";
  sv::Ref<sv::GameObject> level;
  sv::Ref<DialogLevelUp> script;

  void OnPress(bool pressed) override;
  // Hides the panel; the menu calls it as it comes in, since its bring-in switches on every
  // object below it, the panel included.
  void Hide();
};

}  // namespace baseball
