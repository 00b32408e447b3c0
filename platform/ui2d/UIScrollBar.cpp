/*
 * Keeps a thumb widget in step with a value and a size, and turns touches back into values. Both
 * setters clamp, store and end in ForceUpdate(), which lays the foreground out over the
 * background. Press and drag share MoveToTouch(), which inverts that layout and goes through
 * SetValue().
 */
#include "platform/ui2d/UIScrollBar.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {

bool UIScrollBar::horizontal() const {
  return fillDirection == Direction::LeftToRight || fillDirection == Direction::RightToLeft;
}

bool UIScrollBar::reversed() const {
  return fillDirection == Direction::RightToLeft || fillDirection == Direction::TopToBottom;
}

void UIScrollBar::SetValue(float value, bool notify) {
  value = Mathf::Clamp01(value);
  const bool changed = value != value_;
  value_ = value;
  ForceUpdate();
  if (changed && notify) onChange.Raise();
}

void UIScrollBar::SetBarSize(float size) {
  barSize_ = Mathf::Clamp01(size);
  ForceUpdate();
}

void UIScrollBar::ForceUpdate() {
  UIWidget* bg = background.get();
  UIWidget* fg = foreground.get();
  if (!bg || !fg) return;
  const Rect box = bg->localRect();
  const float length = horizontal() ? box.width : box.height;
  const float thumb = length * barSize_;
  // A 200 long bar of size 0.25 has a thumb of 50 and 150 free: value 0.4 puts the thumb's near
  // edge at 60, or at 90 when reversed.
  const float along = (reversed() ? 1 - value_ : value_) * (length - thumb);
  const Rect area = horizontal() ? Rect(box.xMin() + along, box.yMin(), thumb, box.height)
                                 : Rect(box.xMin(), box.yMin() + along, box.width, thumb);
  fg->SetDimensions(Mathf::RoundToInt(area.width), Mathf::RoundToInt(area.height));
  const Vector2 at = PivotOffset(fg->pivot());
  // The foreground's pivot point inside the area, taken through world space because the two
  // widgets may have different parents.
  const Vector3 world =
      bg->transform()->TransformPoint({area.x + at.x * area.width, area.y + at.y * area.height, 0});
  Transform* parent = fg->transform()->parent();
  Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
  local.z = fg->transform()->localPosition().z;
  fg->transform()->SetLocalPosition(local);
}

void UIScrollBar::OnPress(bool pressed) {
  if (pressed) MoveToTouch();
}

void UIScrollBar::OnDrag(Vector2 delta) { MoveToTouch(); }

void UIScrollBar::MoveToTouch() {
  UIWidget* bg = background.get();
  const UITouch* touch = UICamera::currentTouch();
  UICamera* camera = UICamera::currentCamera();
  if (!bg || !touch || !camera) return;
  const Vector3 local =
      bg->transform()->InverseTransformPoint(camera->ScreenToWorldPoint(touch->position));
  const Rect box = bg->localRect();
  const float length = horizontal() ? box.width : box.height;
  const float free = length * (1 - barSize_);
  // A thumb as long as the bar has nowhere to go, and the share below would divide by zero.
  if (free <= 0) return;
  const float from = horizontal() ? local.x - box.xMin() : local.y - box.yMin();
  // Half the thumb is taken off so that its middle lands under the touch: at 100 on that 200 long
  // bar, (100 - 25) / 150 = 0.5.
  const float share = Mathf::Clamp01((from - length * barSize_ * 0.5f) / free);
  SetValue(reversed() ? 1 - share : share);
}

}  // namespace sv
