/*
 * Scrolls content by moving its anchored position. The drag handlers place it from the pointer and
 * content positions saved when the drag began; LateUpdate glides or settles it once released,
 * measures its speed during a drag and reports movement. Both paths ask Offset how far a planned
 * move would leave the view uncovered, and Offset in turn relies on ContentBounds. Velocity is in
 * anchored units per second.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace sv {
namespace {

// Past an edge the content follows the finger less and less, never more than a view's length.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result grows ever more slowly towards viewSize: with a view of 100, a pull of 20 shows as
  // about 9.9 and a pull of 100 as about 35.5.
  const float pulled = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
  return pulled * viewSize * Mathf::Sign(overStretch);
}

}  // namespace

RectTransform& ScrollRect::View() {
  return viewport ? *viewport : RectTransform::Of(*gameObject());
}

// The callers check that content is set before coming here. Taking the extremes of the four
// corners in the view's space lets the content's own scale and rotation count.
Rect ScrollRect::ContentBounds() {
  RectTransform& view = View();
  const auto corners = content->WorldCorners();
  Vector2 lo(view.transform()->InverseTransformPoint(corners[0])), hi = lo;
  for (const Vector3& corner : corners) {
    const Vector2 p(view.transform()->InverseTransformPoint(corner));
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  Vector2 position = lo, size = hi - lo;
  const Vector2 viewSize = view.rect().size();
  for (int a = 0; a < 2; ++a) {
    const float excess = viewSize[a] - size[a];
    if (excess <= 0) continue;
    // With a view of 0..100 and content at 40..100 with pivot 1, the excess of 40 moves the start
    // to 0, so the bounds become 0..100 and need no correction.
    position[a] -= excess * content->pivot()[a];
    size[a] = viewSize[a];
  }
  return Rect(position, size);
}

Vector2 ScrollRect::Offset(Vector2 delta) {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  const Rect view = View().rect();
  const Rect bounds = ContentBounds();
  for (int a = 0; a < 2; ++a) {
    if (!Scrolls(a)) continue;
    // The delta is in the content parent's units but is added to view coordinates, which fits when
    // the content is a direct child of the viewport.
    const float lo = bounds.position()[a] + delta[a];
    const float hi = lo + bounds.size()[a];
    // For a view of 0..100, content starting at 20 gives -20 and content ending at 70 gives 30.
    // ContentBounds is at least view-sized, so both edges cannot be uncovered at once; the small
    // tolerance absorbs rounding.
    if (lo > view.min()[a] + 0.001f) {
      offset[a] = view.min()[a] - lo;
    } else if (hi < view.max()[a] - 0.001f) {
      offset[a] = view.max()[a] - hi;
    }
  }
  return offset;
}

float ScrollRect::NormalizedAt(int axis) {
  if (!content) return 0;
  const Rect view = View().rect();
  const Rect bounds = ContentBounds();
  const float hidden = bounds.size()[axis] - view.size()[axis];
  if (hidden <= 0) return view.min()[axis] > bounds.min()[axis] ? 1.0f : 0.0f;
  // Content 300 long in a view of 100 hides 200; if it starts 50 below the view's start, the
  // position is 50 / 200 = 0.25.
  return (view.min()[axis] - bounds.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedAt(int axis, float position) {
  if (!content) return;
  const Rect view = View().rect();
  const Rect bounds = ContentBounds();
  const float hidden = bounds.size()[axis] - view.size()[axis];
  // The inverse of NormalizedAt: position 0.25 with 200 hidden wants the content to start 50 below
  // the view's start, and delta is the move that takes it there.
  const float delta = view.min()[axis] - position * hidden - bounds.min()[axis];
  if (std::fabs(delta) <= 0.01f) return;
  Vector2 anchored = content->anchoredPosition();
  anchored[axis] += delta;
  content->SetAnchoredPosition(anchored);
  // A glide left running would carry the content away from the place just set.
  velocity_[axis] = 0;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  Vector2 anchored = content->anchoredPosition();
  for (int a = 0; a < 2; ++a) {
    if (Scrolls(a)) anchored[a] = position[a];
  }
  content->SetAnchoredPosition(anchored);
}

std::optional<Vector2> ScrollRect::PointerInView(const PointerEventData& data) {
  auto* canvas = gameObject()->GetComponentInParent<Canvas>(true);
  return canvas ? canvas->ScreenToLocal(View(), data.position) : std::nullopt;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  const auto pointer = content ? PointerInView(data) : std::nullopt;
  // Without a pointer position dragging_ stays false, so the OnDrag calls that follow do nothing.
  if (!pointer) return;
  pointerStart_ = *pointer;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  const auto pointer = dragging_ && content ? PointerInView(data) : std::nullopt;
  if (!pointer) return;
  // Measured from the start of the drag, not from the last event, so the rubber-band reduction is
  // not applied again on top of itself.
  Vector2 position = contentStart_ + (*pointer - pointerStart_);
  const Vector2 offset = Offset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Vector2 viewSize = View().rect().size();
    for (int a = 0; a < 2; ++a) {
      // Adding the offset has put the content on its edge; this lets it out again by the reduced
      // amount. Offset points back inside, hence the minus sign.
      if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewSize[a]);
    }
  }
  SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = Offset({});
  if (!dragging_ && (offset.sqrMagnitude() > 0 || velocity_.sqrMagnitude() > 0)) {
    Vector2 position = content->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        float speed = velocity_[a];
        position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, elasticity,
                                        Mathf::Infinity, dt);
        // Speeds below 1 are dropped so the content comes to rest, as in the glide below.
        velocity_[a] = std::fabs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, half
        // a second keeps about 37% of the speed.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += Offset(position - content->anchoredPosition());
    SetContentPosition(position);
  }
  const Vector2 now = content->anchoredPosition();
  if (dragging_ && inertia && dt > 0) {
    // Blending smooths out uneven finger movement, so the release speed does not hang on one
    // frame; at dt 0.02 the new speed counts for a fifth.
    velocity_ = Vector2::Lerp(velocity_, (now - lastPosition_) / dt, dt * 10);
  }
  // The first pass has no earlier position to compare with, so it only records one. Later moves
  // are reported whatever caused them, a drag, a glide or a direct set.
  if (tracking_ && now != lastPosition_) onValueChanged.Invoke(normalizedPosition());
  lastPosition_ = now;
  tracking_ = true;
}

}  // namespace sv
