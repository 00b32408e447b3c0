#pragma once
#include <map>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerEventData.h"

namespace sv {

// Turns the frame's touches (the mouse is touch 0) into UI events on the top-most raycast
// target under each pointer: enter and exit, down, up, click, the drag events, and select with
// update-select on the selected object. Runs right after input, before colliders see the
// pointer, and tells them (Pointer::SetOverUI) when the UI has it, so a tap on a panel does not
// also reach the scene behind it.
class EventSystem : public EngineSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::CanvasEvents;
  // The running application's event system; null without an application.
  static EventSystem* Current();

  void PointerEvents() override;
  void SceneUnloading() override;

  // A pointer that has moved this many pixels since its press starts a drag.
  int pixelDragThreshold = 10;
  // A press that travels farther than this many pixels is a swipe and clicks nothing.
  float clickThreshold = 40;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old object and selects the new one (null clears the selection).
  void SetSelectedGameObject(GameObject* object);

  // The top-most raycast target of the enabled canvases under a screen point, or null.
  GameObject* RaycastTop(Vector2 screen) const;
  // Whether the pointer (touch 0 when -1) is over a raycast target now.
  bool IsPointerOverGameObject(int pointerId = -1) const;

 private:
  void Press(PointerEventData& data);
  void Drag(PointerEventData& data);
  void Release(PointerEventData& data, bool cancelled);
  void EndClickIfSwiped(PointerEventData& data) const;
  void EnterAndExit(PointerEventData& data, GameObject* now);
  void UpdateSelected();

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

}  // namespace sv
