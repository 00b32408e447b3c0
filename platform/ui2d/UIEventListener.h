#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {

// Turns the toolkit's events on its object into multicast events, for code that listens to an
// object it does not own.
class UIEventListener : public Component, public UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "UIEventListener";
  Event<> onClick;
  Event<bool> onPress;
  Event<bool> onHover;
  Event<> onDragStart;
  Event<Vector2> onDrag;
  Event<> onDragEnd;
  Event<GameObject*> onDrop;

  // The listener of an object, added when it has none.
  static UIEventListener& Get(GameObject& object);

  void OnClick() override { onClick.Raise(); }
  void OnPress(bool pressed) override { onPress.Raise(pressed); }
  void OnHover(bool over) override { onHover.Raise(over); }
  void OnDragStart() override { onDragStart.Raise(); }
  void OnDrag(Vector2 delta) override { onDrag.Raise(delta); }
  void OnDragEnd() override { onDragEnd.Raise(); }
  void OnDrop(GameObject* dragged) override { onDrop.Raise(dragged); }
};

}  // namespace sv
