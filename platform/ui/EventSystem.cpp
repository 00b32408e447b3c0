/*
 * Follows each touch from press to release and sends the UI events that result. PointerEvents runs
 * once a frame: it refreshes the canvases, finds the target under each touch with RaycastTop, and
 * passes the touch's record to Press, Drag or Release according to its phase. That record, kept in
 * pointers_ under the finger's id, carries the pressed, dragged and entered objects from one frame
 * to the next. The selection is separate state, shared by all pointers.
 */
#include "platform/ui/EventSystem.h"

#include <set>

#include "platform/core/Application.h"
#include "platform/core/Pointer.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace sv {

const SystemCatalogue::Registration<EventSystem> kRegistrationEventSystem;
namespace {

GameObject* Parent(GameObject* go) {
  Transform* parent = go->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

// An object counts as its own ancestor, so moving from a panel to its child gives the panel, which
// then gets no exit. If either argument is null the result is null, and the whole branch is left
// or entered.
GameObject* CommonAncestor(GameObject* a, GameObject* b) {
  std::set<GameObject*> above;
  for (GameObject* go = a; go; go = Parent(go)) above.insert(go);
  for (GameObject* go = b; go; go = Parent(go)) {
    if (above.count(go)) return go;
  }
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current() {
  Application* app = Application::Current();
  return app ? &app->System<EventSystem>() : nullptr;
}

GameObject* EventSystem::RaycastTop(Vector2 screen) const {
  CanvasSystem* canvases = CanvasSystem::Current();
  if (!canvases) return nullptr;
  const auto roots = canvases->Roots();
  // Roots and Items both come bottom-most first, so walking them backwards makes the first hit the
  // top-most one.
  for (auto canvas = roots.rbegin(); canvas != roots.rend(); ++canvas) {
    const auto items = (*canvas)->Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      Graphic& graphic = *item->graphic;
      if (!graphic.raycastTarget || !item->blocksRaycasts) continue;
      // The clip is in screen pixels and can be tested directly; the element's own rectangle is in
      // its local space and needs the point converted first.
      if (item->clip && !item->clip->Contains(screen)) continue;
      RectTransform& rect = graphic.rectTransform();
      const auto local = (*canvas)->ScreenToLocal(rect, screen);
      if (local && rect.rect().Contains(*local)) return graphic.gameObject();
    }
  }
  return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const auto found = pointers_.find(pointerId < 0 ? 0 : pointerId);
  return found != pointers_.end() && found->second.pointerCurrentRaycast;
}

void EventSystem::PointerEvents() {
  // The screen may have turned or resized, and lists may have grown, since the last frame.
  if (CanvasSystem* canvases = CanvasSystem::Current()) {
    for (Canvas* canvas : canvases->Roots()) canvas->Refresh();
  }
  const auto& touches = Input::touches();
  // The record of a touch that ended stays for the rest of that frame, so IsPointerOverGameObject
  // still answers for it. It goes here once the finger is no longer listed.
  std::erase_if(pointers_, [&](const auto& entry) {
    return std::none_of(touches.begin(), touches.end(),
                        [&](const Touch& t) { return t.fingerId == entry.first; });
  });
  for (const Touch& touch : touches) {
    PointerEventData& data = pointers_[touch.fingerId];
    data.pointerId = touch.fingerId;
    data.position = touch.position;
    data.delta = touch.deltaPosition;
    data.pointerCurrentRaycast = RaycastTop(touch.position);
    switch (touch.phase) {
      case TouchPhase::Began:
        EnterAndExit(data, data.pointerCurrentRaycast.get());
        Press(data);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: Release(data, touch.phase == TouchPhase::Canceled); break;
      default:
        EnterAndExit(data, data.pointerCurrentRaycast.get());
        Drag(data);
        break;
    }
  }
  // Set after the loop, when this frame's raycasts are in the records.
  Pointer::SetOverUI(IsPointerOverGameObject(0));
  UpdateSelected();
}

void EventSystem::Press(PointerEventData& data) {
  GameObject* hit = data.pointerCurrentRaycast.get();
  data.eligibleForClick = true;
  data.dragging = false;
  // Set before the handlers below run, so one of them can clear it; Drag then starts on the first
  // movement, without waiting for the threshold.
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pressFrame = Time::frameCount();
  data.delta = {};
  // A press away from the selection clears it; a selectable that takes the press selects itself.
  if (ExecuteEvents::HandlerObject<SelectHandler>(hit) != selected_.get()) {
    SetSelectedGameObject(nullptr);
  }
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<PointerDownHandler>(
      hit, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
  // If nothing takes the press, the object that would take the click stands in for it, so a
  // component with just a click handler can still be clicked.
  data.pointerPress = pressed ? pressed : ExecuteEvents::HandlerObject<PointerClickHandler>(hit);
  data.rawPointerPress = hit;
  data.pointerDrag = ExecuteEvents::HandlerObject<DragHandler>(hit);
  ExecuteEvents::Execute<InitializePotentialDragHandler>(
      data.pointerDrag.get(),
      [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// A press that has travelled as far as a swipe is a swipe: it clicks nothing it lifts over.
void EventSystem::EndClickIfSwiped(PointerEventData& data) const {
  const Vector2 travel = data.position - data.pressPosition;
  // Compared as squares: a travel of (30, 30) gives 1800, over 40 * 40 = 1600, and ends the click.
  // Nothing sets the flag again before the next press, so moving back does not restore it.
  if (travel.sqrMagnitude() > clickThreshold * clickThreshold) data.eligibleForClick = false;
}

void EventSystem::Drag(PointerEventData& data) {
  EndClickIfSwiped(data);
  GameObject* dragged = data.pointerDrag.get();
  // A finger that rests sends no drag events, even in the middle of a drag.
  if (!dragged || data.delta.sqrMagnitude() == 0) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // The threshold itself counts: a travel of (6, 8) gives 100, which reaches 10 * 10.
    const bool far = (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
    if (data.useDragThreshold && !far) return;
    ExecuteEvents::Execute<BeginDragHandler>(dragged,
                                             [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    // Set after the begin handler, which still sees dragging as false; from here on Release owes
    // the object an end.
    data.dragging = true;
  }
  // A drag takes the press away from a pressed object that is not dragged: no click follows.
  if (data.pointerPress && data.pointerPress.get() != dragged) {
    ExecuteEvents::Execute<PointerUpHandler>(data.pointerPress.get(),
                                             [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    // Clearing the press makes this happen once per drag, and Release then finds no pressed object
    // to click. An object that is both pressed and dragged keeps its press, and can still be
    // clicked if it travelled between 10 and 40 pixels.
    data.pointerPress.reset();
    data.rawPointerPress.reset();
  }
  ExecuteEvents::Execute<DragHandler>(dragged, [&](DragHandler& h) { h.OnDrag(data); });
}

// Finishes a press in a fixed order: up, then click, then end of drag, then exit. The handlers get
// the record as it was during the press, because it is cleared after them.
void EventSystem::Release(PointerEventData& data, bool cancelled) {
  EndClickIfSwiped(data);
  GameObject* pressed = data.pointerPress.get();
  ExecuteEvents::Execute<PointerUpHandler>(pressed,
                                           [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clicked = ExecuteEvents::HandlerObject<PointerClickHandler>(data.pointerCurrentRaycast.get());
  // Both sides are handler objects, not the graphics hit, so pressing a button's label and
  // releasing on its background still clicks the button. A cancelled touch gets its up event but
  // no click.
  if (!cancelled && data.eligibleForClick && pressed && pressed == clicked) {
    ExecuteEvents::Execute<PointerClickHandler>(
        clicked, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  }
  // Also runs for a cancelled touch, so a drag that began gets its end.
  if (data.dragging) {
    ExecuteEvents::Execute<EndDragHandler>(data.pointerDrag.get(),
                                           [&](EndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.pointerPress.reset();
  data.rawPointerPress.reset();
  data.pointerDrag.reset();
  data.dragging = false;
  data.eligibleForClick = false;
  // Leaves whatever was entered, but pointerCurrentRaycast stays, so the UI still holds the
  // pointer in the frame of the release.
  EnterAndExit(data, nullptr);
}

void EventSystem::EnterAndExit(PointerEventData& data, GameObject* now) {
  GameObject* before = data.pointerEnter.get();
  if (before == now) return;
  // Below their common ancestor the old branch is left and the new one entered; the shared part
  // keeps the pointer.
  GameObject* common = CommonAncestor(before, now);
  for (GameObject* go = before; go && go != common; go = Parent(go)) {
    ExecuteEvents::Execute<PointerExitHandler>(go, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Changed between the two loops: exit handlers still see the old object in the record, enter
  // handlers the new one. Both loops run from the inner object outwards.
  data.pointerEnter = now;
  for (GameObject* go = now; go && go != common; go = Parent(go)) {
    ExecuteEvents::Execute<PointerEnterHandler>(go, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_.get() == object) return;
  // A handler that changes the selection from inside OnSelect or OnDeselect would start a second
  // change within the first; it is refused. Asking for the object already selected has returned
  // above without a warning.
  if (selecting_) {
    Debug::LogWarning("EventSystem: the selection changed while it was changing; ignored");
    return;
  }
  selecting_ = true;
  PointerEventData data;
  ExecuteEvents::Execute<DeselectHandler>(selected_.get(), [&](DeselectHandler& h) { h.OnDeselect(data); });
  // Between the two events, so OnDeselect still finds the old object selected and OnSelect finds
  // the new one.
  selected_ = object;
  ExecuteEvents::Execute<SelectHandler>(object, [&](SelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

void EventSystem::UpdateSelected() {
  // No pointer is behind this event, so the handler gets an empty record.
  PointerEventData data;
  ExecuteEvents::Execute<UpdateSelectedHandler>(
      selected_.get(), [&](UpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
}

// Drops the state without sending up, exit or deselect events to the objects of the scene.
void EventSystem::SceneUnloading() {
  pointers_.clear();
  selected_.reset();
  Pointer::SetOverUI(false);
}

}  // namespace sv
