/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. Pointer
 * input becomes a fraction along the track, then a value, and goes through Set like the other
 * changes, which clamps, redraws and notifies in that order. Changing a bound also runs Set, so a
 * value left outside the new range is pulled in and reported.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace sv {

int Slider::axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::Clamped(float value) const {
  // The bounds may be given in either order; Clamp needs the lower one first.
  const float low = Mathf::Min(min_, max_), high = Mathf::Max(min_, max_);
  value = Mathf::Clamp(value, low, high);
  // Rounding after the clamp stays in range because the bounds are whole too once the setters have
  // rounded them.
  return whole_ ? std::round(value) : value;
}

void Slider::SetMinValue(float min) {
  min_ = whole_ ? std::round(min) : min;
  Set(value_, true);
}

void Slider::SetMaxValue(float max) {
  max_ = whole_ ? std::round(max) : max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  whole_ = whole;
  // Setting the bounds to themselves rounds them under the new rule and brings the value along.
  SetMinValue(min_);
  SetMaxValue(max_);
}

void Slider::Set(float value, bool notify) {
  const float clamped = Clamped(value);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Redrawn even when the value is the same, since a changed bound moves its place on the track.
  // The value is stored before listeners run, so they read the new one.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  return Mathf::Approximately(min_, max_) ? 0.0f : Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(Mathf::Lerp(min_, max_, normalized));
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float at = reversed() ? 1 - normalizedValue() : normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 min = fill->anchorMin(), max = fill->anchorMax();
    // With RightToLeft and a normalised value of 0.3, at is 0.7: the fill spans 0.7 to 1 and the
    // handle sits at 0.7. Anchors on the other axis are kept.
    min[a] = reversed() ? at : 0;
    max[a] = reversed() ? 1 : at;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 min = handle->anchorMin(), max = handle->anchorMax();
    min[a] = max[a] = at;
    handle->SetAnchors(min, max);
  }
}

void Slider::Follow(const PointerEventData& data) {
  // The handle (or else the fill) moves within its parent, so that is the track; the slider's
  // own rectangle serves when it has neither.
  RectTransform* moving = handleRect ? handleRect.get() : fillRect.get();
  RectTransform* track = moving && moving->parentRect() ? moving->parentRect() : &RectTransform::Of(*gameObject());
  auto* canvas = gameObject()->GetComponentInParent<Canvas>(true);
  const auto local = canvas ? canvas->ScreenToLocal(*track, data.position) : std::nullopt;
  if (!local) return;
  const Rect area = track->rect();
  const int a = axis();
  if (area.size()[a] <= 0) return;
  // On a track from -100 to 100 a pointer at 50 gives 0.75, or 0.25 when reversed. The clamp holds
  // the value at an end while the finger goes past it.
  const float t = Mathf::Clamp01(((*local)[a] - area.position()[a]) / area.size()[a]);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  // The base records the press and selects the slider before the value moves, so listeners run
  // with the slider already pressed.
  Selectable::OnPointerDown(data);
  if (IsInteractable()) Follow(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) Follow(data);
}

// With no threshold the handle follows the smallest movement.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

}  // namespace sv
