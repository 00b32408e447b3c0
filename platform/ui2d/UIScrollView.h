#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {

class UIPanel;
class UIScrollBar;

// Scrolls the content of a clipping panel (the widgets below the panel's object) by drags on
// its own hit area or on items that pass their drags on (UIDragScrollView). The panel moves
// and its clip offset moves back, so the window stays and the content slides under it. After
// a release the content keeps some speed, and with MomentumAndSpring it springs back inside the
// window when dragged past an end. Drag amounts run 0..1 from the top (left) end; the scroll
// bars show them and set them.
class UIScrollView : public Component, public UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "UIScrollView";
  enum class Movement { Horizontal, Vertical, Unrestricted };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  Movement movement = Movement::Vertical;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  // How far a fling carries on after the release.
  float momentumAmount = 35;
  Ref<UIScrollBar> horizontalScrollBar;
  Ref<UIScrollBar> verticalScrollBar;

  UIPanel* panel() const;
  // The content's box in the panel's local units.
  std::optional<Bounds> bounds() const;

  void Press(bool pressed);
  // A drag step in UI units.
  void Drag(Vector2 step);
  // Moves the content by a step in the panel's parent's local units.
  void MoveRelative(const Vector3& step);
  void SetDragAmount(float x, float y);
  // Back to the top-left end, standing still.
  void ResetPosition();
  // Moves the content back inside the window (at once, or on the spring); false when it was.
  bool RestrictWithinBounds(bool instant);
  void UpdateScrollbars();

  void OnPress(bool pressed) override { Press(pressed); }
  void OnDrag(Vector2 step) override { Drag(step); }
  // Listens to the scroll bars (again at the start, for bars set after the view woke).
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  // The bars follow the content every frame, as items come and go.
  void LateUpdate() override { UpdateScrollbars(); }

 private:
  // How far the window must move (in panel units) to lie inside the content.
  Vector3 ConstrainOffset() const;
  Vector3 Masked(Vector3 v) const;
  // Moves the window by a step in the panel's units (the content the other way).
  void MoveView(const Vector3& panelStep);
  void OnScrollBarChanged();

  bool pressed_ = false;
  bool springing_ = false;
  Vector3 velocity_;
};

}  // namespace sv
