#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui2d/UITouchRouter.h"

namespace sv {

class GameObject;
class UICamera;
class UIRoot;

// The 2D toolkit's place in the frame. After input it keeps every root scaled to the screen,
// re-runs the anchors when the screen size changed, and routes the touches to the hit areas
// (telling the pointer that the UI took a touch, so colliders behind it get nothing). When
// drawing it submits each root's draw list, lowest camera depth first, to the drawing room's
// screen-space list (before the drawing system draws it), the camera depth as the sort key.
class UIToolkitSystem : public EngineSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Toolkit;
  static UIToolkitSystem& Get();

  // Before the collider pointer events (10), after the canvas UI's event system.
  void PointerEvents() override;
  void Draw() override;
  void SceneUnloading() override { events_.Clear(); }

  void Register(UIRoot& root);
  void Unregister(UIRoot& root);
  // The enabled roots, highest camera depth first.
  std::vector<UIRoot*> rootsTopFirst() const;
  GameObject* Raycast(Vector2 screen, UICamera** camera) const;

  const UITouchRouter& events() const { return events_; }

 private:
  void FollowScreenSize();

  std::vector<Ref<UIRoot>> roots_;
  UITouchRouter events_;
  bool claimedPointer_ = false;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
};

}  // namespace sv
