/*
 * Slides a clipping panel's content by drags, momentum, a spring and scroll bars. Position changes
 * go through MoveRelative(), which moves the panel, shifts its clip offset the opposite way and
 * refreshes the bars; MoveView() expresses the same move as a step of the window. Drag() builds up
 * velocity_, releasing the press scales it, and Update() spends it and then runs the spring.
 * Update() does nothing while pressed_ is set, so a press must be followed by a release.
 */
#include "platform/ui2d/UIScrollView.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/ui2d/UIMath.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIScrollBar.h"

namespace sv {
namespace {

constexpr float kSpringStrength = 13;
constexpr float kMomentumDecay = 9;
constexpr float kStopSpeed = 1;
constexpr float kStopDistance = 0.01f;

// How far a window [viewMin, viewMax] must move to lie inside [min, max]; content shorter than
// the window is kept at its top (alignMax) or left end.
float Constrain(float viewMin, float viewMax, float min, float max, bool alignMax) {
  // Window 0..100 over content 20..60: the content fits, so the result is 20 to align left or -40
  // to align at the top. Over content -50..80 the window sticks out by 20 and the result is -20.
  if (max - min <= viewMax - viewMin) return alignMax ? max - viewMax : min - viewMin;
  if (viewMax > max) return max - viewMax;
  if (viewMin < min) return min - viewMin;
  return 0;
}

}  // namespace

UIPanel* UIScrollView::panel() const { return GetComponent<UIPanel>(); }

std::optional<Bounds> UIScrollView::bounds() const {
  return UIMath::WidgetBounds(*transform(), *transform(), false);
}

void UIScrollView::OnEnable() {
  for (UIScrollBar* bar : {horizontalScrollBar.get(), verticalScrollBar.get()}) {
    if (bar) bar->onChange.Subscribe(this, [this] { OnScrollBarChanged(); });
  }
}

void UIScrollView::Start() {
  OnEnable();
  UpdateScrollbars();
}

void UIScrollView::OnDisable() {
  for (UIScrollBar* bar : {horizontalScrollBar.get(), verticalScrollBar.get()}) {
    if (bar) bar->onChange.Unsubscribe(this);
  }
}

// Drops depth and the axis this view does not scroll on, so that neither a slanted drag nor a
// constraint can move the content there.
Vector3 UIScrollView::Masked(Vector3 v) const {
  if (movement == Movement::Horizontal) v.y = 0;
  if (movement == Movement::Vertical) v.x = 0;
  v.z = 0;
  return v;
}

Vector3 UIScrollView::ConstrainOffset() const {
  UIPanel* p = panel();
  const std::optional<Bounds> content = bounds();
  if (!p || !content) return {};
  const Rect view = p->finalClipRegion();
  return Masked({Constrain(view.xMin(), view.xMax(), content->min().x, content->max().x, false),
                 Constrain(view.yMin(), view.yMax(), content->min().y, content->max().y, true), 0});
}

void UIScrollView::Press(bool pressed) {
  pressed_ = pressed;
  // A new touch stops a running fling or spring and holds the content where it is.
  if (pressed) {
    velocity_ = {};
    springing_ = false;
    return;
  }
  // The default momentumAmount of 35 keeps the release speed as it is; 17.5 would halve it.
  velocity_ = dragEffect == DragEffect::None ? Vector3() : velocity_ * (momentumAmount / 35.0f);
  // A release too slow for Update() to carry on starts the spring here; a faster one has its
  // bounds checked as it moves.
  if (restrictWithinPanel && velocity_.magnitude() < kStopSpeed) RestrictWithinBounds(false);
}

void UIScrollView::Drag(Vector2 step) {
  Transform* parent = transform()->parent();
  if (!parent) return;
  const Vector3 local = Masked(UIMath::UIStepToLocal(*parent, step));
  MoveRelative(local);
  const float dt = Time::unscaledDeltaTime();
  // Averages the old speed with that of this step, so one uneven frame does not decide the fling:
  // 100 units a second before and a step of 4 in 0.02 s (200 a second) give 150.
  if (dt > 0) velocity_ = velocity_ * 0.5f + local * (0.5f / dt);
  // Only MomentumAndSpring lets a drag pull the content past its end; otherwise it is put back at
  // once, which also clears the speed.
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring)
    RestrictWithinBounds(true);
}

void UIScrollView::MoveRelative(const Vector3& step) {
  transform()->SetLocalPosition(transform()->localPosition() + step);
  Transform* parent = transform()->parent();
  UIPanel* p = panel();
  if (p && parent) {
    // The step is in the parent's units; the clip offset is in the panel's own.
    const Vector3 own = transform()->InverseTransformVector(parent->TransformVector(step));
    p->SetClipOffset(p->clipOffset() - Vector2(own.x, own.y));
  }
  UpdateScrollbars();
}

void UIScrollView::MoveView(const Vector3& panelStep) {
  Transform* parent = transform()->parent();
  if (!parent) return;
  // The content goes the opposite way to the window, and world space converts the step from the
  // panel's units to its parent's.
  MoveRelative(parent->InverseTransformVector(transform()->TransformVector(-panelStep)));
}

void UIScrollView::SetDragAmount(float x, float y) {
  UIPanel* p = panel();
  const std::optional<Bounds> content = bounds();
  if (!p || !content) return;
  const Rect view = p->finalClipRegion();
  Vector3 move;
  const float extraX = content->size().x - view.width, extraY = content->size().y - view.height;
  // Content 0..300 in a window 100 wide leaves 200 extra, so x = 0.25 asks for a left edge at 50.
  // The y amount counts down from the content's top edge. An axis without extra content is not
  // moved.
  if (extraX > 0) move.x = content->min().x + Mathf::Clamp01(x) * extraX - view.xMin();
  if (extraY > 0) move.y = content->max().y - Mathf::Clamp01(y) * extraY - view.yMax();
  MoveView(Masked(move));
}

void UIScrollView::ResetPosition() {
  velocity_ = {};
  springing_ = false;
  SetDragAmount(0, 0);
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  const Vector3 offset = ConstrainOffset();
  if (offset.magnitude() < kStopDistance) return false;
  if (instant) {
    MoveView(offset);
    velocity_ = {};
  } else {
    // Only sets the flag; Update() does the moving over the next frames.
    springing_ = true;
  }
  return true;
}

void UIScrollView::UpdateScrollbars() {
  UIPanel* p = panel();
  const std::optional<Bounds> content = bounds();
  if (!p || !content) return;
  const Rect view = p->finalClipRegion();
  // Bars are set without raising their change, so setting them never moves the content back.
  if (UIScrollBar* bar = horizontalScrollBar.get()) {
    const float extra = content->size().x - view.width;
    // The inverse of SetDragAmount(): a window 100 wide with its left edge at 50 over content
    // 0..300 gives a bar size of 1/3 and a value of 50 / 200 = 0.25.
    bar->SetBarSize(extra > 0 ? view.width / content->size().x : 1);
    bar->SetValue(extra > 0 ? (view.xMin() - content->min().x) / extra : 0, false);
  }
  if (UIScrollBar* bar = verticalScrollBar.get()) {
    const float extra = content->size().y - view.height;
    bar->SetBarSize(extra > 0 ? view.height / content->size().y : 1);
    bar->SetValue(extra > 0 ? (content->max().y - view.yMax()) / extra : 0, false);
  }
}

void UIScrollView::OnScrollBarChanged() {
  const UIScrollBar* h = horizontalScrollBar.get();
  const UIScrollBar* v = verticalScrollBar.get();
  velocity_ = {};
  springing_ = false;
  SetDragAmount(h ? h->value() : 0, v ? v->value() : 0);
}

void UIScrollView::Update() {
  if (pressed_) return;
  const float dt = Time::unscaledDeltaTime();
  if (velocity_.magnitude() > kStopSpeed) {
    MoveRelative(velocity_ * dt);
    // Exponential decay makes the speed left after a given time independent of the frame rate:
    // about 41% after 0.1 s.
    velocity_ = velocity_ * std::exp(-kMomentumDecay * dt);
    const bool outside = restrictWithinPanel && ConstrainOffset().magnitude() >= kStopDistance;
    if (outside && dragEffect == DragEffect::Momentum) RestrictWithinBounds(true);
    // Clearing the speed makes the check below start the spring in this same frame.
    if (outside && dragEffect == DragEffect::MomentumAndSpring) velocity_ = {};
    if (velocity_.magnitude() <= kStopSpeed) {
      velocity_ = {};
      if (restrictWithinPanel) RestrictWithinBounds(false);
    }
  }
  if (!springing_) return;
  const Vector3 offset = ConstrainOffset();
  // The spring covers a share of what is left and would not quite arrive, so the last bit is done
  // in one step.
  if (offset.magnitude() < kStopDistance) {
    MoveView(offset);
    springing_ = false;
    return;
  }
  // The share stays below 1, so the spring cannot overshoot: at 0.02 s it is about 0.23 of the
  // remaining offset.
  MoveView(offset * (1 - std::exp(-kSpringStrength * dt)));
}

}  // namespace sv
