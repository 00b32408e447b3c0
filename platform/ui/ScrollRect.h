#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/EventHandlers.h"

namespace sv {

class RectTransform;

// A view onto content larger than itself, scrolled by dragging: the content follows the finger,
// glides on after a release (inertia) and, past its edges, is pulled back (elastic) or held
// (clamped). Positions are normalised: 0 shows the left or bottom end, 1 the right or top end.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  static constexpr std::string_view kClassName = "ScrollRect";
  enum class MovementType { Unrestricted, Elastic, Clamped };

  // The content moves inside the viewport (this object's rectangle when none is set); it
  // should be a child of the viewport.
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to settle back inside
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of speed kept after one second
  BoundEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }

  Vector2 normalizedPosition() { return {NormalizedAt(0), NormalizedAt(1)}; }
  float horizontalNormalizedPosition() { return NormalizedAt(0); }
  float verticalNormalizedPosition() { return NormalizedAt(1); }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedAt(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedAt(1, position); }

  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& data) override { StopMovement(); }
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override { dragging_ = false; }

 private:
  RectTransform& View();
  // The content's rectangle in the viewport's space; content smaller than the view counts as
  // view-sized about its pivot, so it rests where its pivot puts it.
  Rect ContentBounds();
  // How far the content, moved by `delta`, lies outside the view, as the move back.
  Vector2 Offset(Vector2 delta);
  float NormalizedAt(int axis);
  void SetNormalizedAt(int axis, float position);
  void SetContentPosition(Vector2 position);
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  std::optional<Vector2> PointerInView(const PointerEventData& data);

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 lastPosition_;
  bool tracking_ = false;
};

}  // namespace sv
