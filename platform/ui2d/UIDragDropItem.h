#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {

class Transform;

// An item that can be dragged to a container. While dragged it follows the touch (under the
// drag root when the screen has one) and its hit areas are off, so the drop finds what lies
// beneath. Dropped on a container it moves under the container's target; anywhere else it goes
// back where it was. Grids and tables it leaves or joins lay out again. A restricted item only
// drags along its axis; a drag mostly along the other axis is left to the scroll view.
class UIDragDropItem : public Component, public UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "UIDragDropItem";
  enum class Restriction { None, Horizontal, Vertical };

  Restriction restriction = Restriction::None;
  bool interactable = true;
  // Raised after a drop with the object under the touch (null for none).
  Event<GameObject*> onDragDropRelease;

  bool dragging() const { return dragging_; }

  void OnDragStart() override;
  void OnDrag(Vector2 step) override;
  void OnDragEnd() override;

 private:
  void SetCollidersEnabled(bool on);
  void HandOverFromScrollView();

  bool dragging_ = false;
  Ref<Transform> home_;
  Vector3 homePosition_;
};

}  // namespace sv
