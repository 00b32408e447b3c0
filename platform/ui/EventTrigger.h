/*
 * Sends UI events from a set of handler interfaces to bindings kept in one map. Each override
 * passes its own EventTriggerType and the event data to Run, which invokes the entry stored for
 * that kind. Entries come into being only through On, so a kind that was never asked for has no
 * entry and its event ends here without effect.
 */
#pragma once
#include <map>

#include "platform/core/Component.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/EventHandlers.h"

namespace sv {

// The keys of entries_, one for each handler interface of EventTrigger. A further kind needs an
// enumerator here, a base class, and an override that hands the enumerator to Run.
enum class EventTriggerType {
  PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
  InitializePotentialDrag, BeginDrag, Drag, EndDrag,
  Select, Deselect, UpdateSelected,
};

// Binds the UI events of its object to methods by name or callbacks, as a scene sets them:
// trigger.On(EventTriggerType::PointerDown).Bind(pump, "BallPumpManager.PumpbuttonDown").
// It takes every kind of event, so it also keeps drags from the objects above it.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public UpdateSelectedHandler {
 public:
  static constexpr std::string_view kClassName = "EventTrigger";
  using Entry = BoundEvent<PointerEventData&>;

  // The event run for that kind, made on first use.
  Entry& On(EventTriggerType type) { return entries_[type]; }

  void OnPointerEnter(PointerEventData& d) override { Run(EventTriggerType::PointerEnter, d); }
  void OnPointerExit(PointerEventData& d) override { Run(EventTriggerType::PointerExit, d); }
  void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, d); }
  void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, d); }
  void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, d); }
  void OnInitializePotentialDrag(PointerEventData& d) override {
    Run(EventTriggerType::InitializePotentialDrag, d);
  }
  void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, d); }
  void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, d); }
  void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, d); }
  // The selection events carry PointerEventData like the pointer events do, which lets a single
  // Entry type serve every kind.
  void OnSelect(PointerEventData& d) override { Run(EventTriggerType::Select, d); }
  void OnDeselect(PointerEventData& d) override { Run(EventTriggerType::Deselect, d); }
  void OnUpdateSelected(PointerEventData& d) override { Run(EventTriggerType::UpdateSelected, d); }

 private:
  void Run(EventTriggerType type, PointerEventData& data) {
    // Looks up with find because operator[] would add an empty entry for each kind of event that
    // arrives.
    auto found = entries_.find(type);
    if (found != entries_.end()) found->second.Invoke(data);
  }

  // A std::map keeps its nodes in place, so a reference returned by On stays valid while other
  // kinds are added.
  std::map<EventTriggerType, Entry> entries_;
};

}  // namespace sv
