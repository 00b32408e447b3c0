#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {

// Passes every toolkit event on its object on to the receivers of `target` as well (a list row
// forwards to its list, so that dragging a row scrolls the list). A target that is its own
// object is ignored.
class UIForwardEvents : public Component, public UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "UIForwardEvents";
  Ref<GameObject> target;

  void OnPress(bool pressed) override {
    Forward([&](UIEventReceiver& r) { r.OnPress(pressed); });
  }
  void OnClick() override {
    Forward([](UIEventReceiver& r) { r.OnClick(); });
  }
  void OnHover(bool over) override {
    Forward([&](UIEventReceiver& r) { r.OnHover(over); });
  }
  void OnDragStart() override {
    Forward([](UIEventReceiver& r) { r.OnDragStart(); });
  }
  void OnDrag(Vector2 delta) override {
    Forward([&](UIEventReceiver& r) { r.OnDrag(delta); });
  }
  void OnDragEnd() override {
    Forward([](UIEventReceiver& r) { r.OnDragEnd(); });
  }
  void OnDrop(GameObject* dragged) override {
    Forward([&](UIEventReceiver& r) { r.OnDrop(dragged); });
  }

 private:
  template <class F>
  void Forward(F&& deliver) {
    GameObject* to = target.get();
    if (!to || to == gameObject() || forwarding_) return;
    // A ring of forwarders ends where it began.
    forwarding_ = true;
    NotifyReceivers(to, deliver);
    forwarding_ = false;
  }

  bool forwarding_ = false;
};

}  // namespace sv
