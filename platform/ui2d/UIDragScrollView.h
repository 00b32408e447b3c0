#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {

class UIScrollView;

// Lets drags on an item scroll the scroll view it sits in (or `scrollView`, when set).
class UIDragScrollView : public Component, public UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "UIDragScrollView";
  Ref<UIScrollView> scrollView;

  void OnPress(bool pressed) override;
  void OnDrag(Vector2 step) override;

 private:
  UIScrollView* Target();
};

}  // namespace sv
