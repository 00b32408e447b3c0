#pragma once
#include <string_view>

#include "basketball/arcade/ArcadePointerListener.h"

namespace arcade {

// A pointer listener that also reports the start of a drag.
class Arcade_EventTriggerListener : public ArcadePointerListener, public sv::BeginDragHandler {
 public:
  static constexpr std::string_view kClassName = "Arcade_EventTriggerListener";

  Callback onBeginDrag;

  void OnBeginDrag(sv::PointerEventData&) override { Run(onBeginDrag); }

  static Arcade_EventTriggerListener& Get(sv::GameObject& object) {
    return GetOf<Arcade_EventTriggerListener>(object);
  }
};

}  // namespace arcade
