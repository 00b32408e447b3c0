#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace sv {

// One pointer (a touch, or the mouse as touch 0) as the UI event handlers see it.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels from the bottom-left
  Vector2 delta;          // movement since the last frame
  Vector2 pressPosition;  // where the press began
  Ref<GameObject> pointerCurrentRaycast;  // the top-most raycast target under the pointer
  Ref<GameObject> pointerEnter;           // the object the pointer entered last
  Ref<GameObject> pointerPress;           // the object that took the press (or its click)
  Ref<GameObject> rawPointerPress;        // the raycast target that was pressed
  Ref<GameObject> pointerDrag;            // the object that would take a drag
  int pressFrame = 0;     // the frame the press began in
  bool dragging = false;
  bool eligibleForClick = false;
  // A handler of the potential drag may clear it so the drag starts with the first move (a
  // slider follows the finger at once).
  bool useDragThreshold = true;
};

}  // namespace sv
