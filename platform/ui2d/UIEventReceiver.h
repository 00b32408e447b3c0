#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"

namespace sv {

// What a component on a touched object of the 2D toolkit can answer. A component that wants
// the toolkit's pointer events derives from this beside Component; the UI camera delivers each
// event to every enabled receiver on the object that the event is about.
class UIEventReceiver {
 public:
  virtual ~UIEventReceiver() = default;
  // A touch went down on the object (true) or the touch that went down on it ended (false).
  virtual void OnPress(bool pressed) {}
  // A touch went down and came up on the object without moving far.
  virtual void OnClick() {}
  // The mouse moved onto (true) or off (false) the object while no button was held.
  virtual void OnHover(bool over) {}
  // The touch that went down on the object moved beyond the drag threshold.
  virtual void OnDragStart() {}
  // The dragging touch moved by `delta` since the last drag event, in UI units of the root.
  virtual void OnDrag(Vector2 delta) {}
  virtual void OnDragEnd() {}
  // A drag that started on `dragged` ended over this object.
  virtual void OnDrop(GameObject* dragged) {}
};

// Calls `deliver` on every enabled receiver of the object. The receivers are listed first, so
// one that adds components or switches others off meanwhile changes nothing for this event.
template <class F>
void NotifyReceivers(GameObject* target, F&& deliver) {
  if (!target || !target->activeInHierarchy()) return;
  std::vector<Component*> listed;
  for (const auto& c : target->components()) listed.push_back(c.get());
  for (Component* c : listed) {
    auto* receiver = dynamic_cast<UIEventReceiver*>(c);
    if (receiver && c->isActiveAndEnabled()) deliver(*receiver);
  }
}

}  // namespace sv
