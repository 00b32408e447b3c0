#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {

class UIPopupList;

// An entry of an open popup list (or, with no item, the backdrop that closes it).
class UIPopupListItem : public Component, public UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "UIPopupListItem";
  Ref<UIPopupList> owner;
  std::string item;
  bool backdrop = false;

  void OnPress(bool pressed) override;
  void OnClick() override;
};

}  // namespace sv
