#pragma once
#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventHandlers.h"

namespace arcade {

// What the arcade's pointer listeners share: each pointer event on the object runs the
// callback of its kind, when one is set, with the object; drags and their ends do nothing
// here, though the listener keeps them from the objects above it.
class ArcadePointerListener : public sv::Component,
                              public sv::PointerClickHandler,
                              public sv::PointerDownHandler,
                              public sv::PointerEnterHandler,
                              public sv::PointerExitHandler,
                              public sv::PointerUpHandler,
                              public sv::SelectHandler,
                              public sv::UpdateSelectedHandler,
                              public sv::DragHandler,
                              public sv::EndDragHandler {
 public:
  static constexpr std::string_view kClassName = "ArcadePointerListener";
  using Callback = std::function<void(sv::GameObject&)>;

  Callback onClick;
  Callback onDown;
  Callback onEnter;
  Callback onExit;
  Callback onUp;
  Callback onSelect;
  Callback onUpdateSelect;

  void OnPointerClick(sv::PointerEventData&) override { Run(onClick); }
  void OnPointerDown(sv::PointerEventData&) override { Run(onDown); }
  void OnPointerEnter(sv::PointerEventData&) override { Run(onEnter); }
  void OnPointerExit(sv::PointerEventData&) override { Run(onExit); }
  void OnPointerUp(sv::PointerEventData&) override { Run(onUp); }
  void OnSelect(sv::PointerEventData&) override { Run(onSelect); }
  void OnUpdateSelected(sv::PointerEventData&) override { Run(onUpdateSelect); }
  void OnDrag(sv::PointerEventData&) override {}
  void OnEndDrag(sv::PointerEventData&) override {}

 protected:
  void Run(const Callback& callback) {
    if (callback) callback(*gameObject());
  }
  // The listener of kind L on `object`, added when it has none.
  template <class L>
  static L& GetOf(sv::GameObject& object) {
    L* listener = object.GetComponent<L>();
    return listener ? *listener : *object.AddComponent<L>();
  }
};

}  // namespace arcade
