/*
 * Follows each finger through a record kept from its press until it ends or is cancelled, and
 * tells the event receivers of the object it went down on what happens. Process creates records on
 * Began, updates them on movement and erases them after the release; other phases of a touch
 * without a record are ignored. While touch events are being sent, current_ points at the record
 * concerned, and it is null again afterwards. Hover is handled last, apart from the touches.
 */
#include "platform/ui2d/UITouchRouter.h"

#include "platform/time/Time.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIEventReceiver.h"
#include "platform/ui2d/UIRoot.h"

namespace sv {
namespace {

// Drag steps reach the game in the UI units of the root that took the press, so content that
// moves by the step follows the finger on any screen.
Vector2 ToUIUnits(const UITouch& record, Vector2 pixels) {
  // With an adjustment of 0.5, a step of 30 pixels becomes 15 units; without a camera or root the
  // step stays in pixels.
  UICamera* camera = record.camera.get();
  UIRoot* root = camera ? camera->root() : nullptr;
  return root ? pixels * root->pixelSizeAdjustment() : pixels;
}

}  // namespace

void UITouchRouter::Process(const Raycaster& raycast) {
  overUI_ = false;
  for (const Touch& touch : Input::touches()) {
    lastPosition_ = touch.position;
    if (touch.phase == TouchPhase::Began) {
      Began(touch, raycast);
      continue;
    }
    auto it = touches_.find(touch.fingerId);
    if (it == touches_.end()) continue;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      Ended(it->second, touch, raycast);
      touches_.erase(it);
    } else {
      Moved(it->second, touch);
    }
  }
  // Ended sets the flag itself, as its record is already erased when this loop looks at the
  // touches still held.
  for (const auto& [id, record] : touches_) overUI_ = overUI_ || record.pressed;
  Hover(raycast);
}

void UITouchRouter::Clear() {
  touches_.clear();
  current_ = nullptr;
  hovered_.reset();
  overUI_ = false;
}

void UITouchRouter::Enter(UITouch& record) {
  current_ = &record;
  // A press that no camera saw leaves the previous last camera in place.
  if (record.camera) lastCamera_ = record.camera;
}

void UITouchRouter::Began(const Touch& touch, const Raycaster& raycast) {
  UICamera* camera = nullptr;
  GameObject* hit = raycast(touch.position, &camera);
  UITouch& record = touches_[touch.fingerId];
  // Wipes any old record under the same finger id, so no drag state carries over.
  record = UITouch{};
  record.id = touch.fingerId;
  record.position = touch.position;
  record.pressed = hit;
  record.camera = camera;
  // What appeared under the finger as it went down was not aimed at: no click from this press.
  const UICollider* area = hit ? hit->GetComponent<UICollider>() : nullptr;
  record.clickable = !area || area->ShownBefore(Time::frameCount());
  Enter(record);
  NotifyReceivers(hit, [](UIEventReceiver& r) { r.OnPress(true); });
  current_ = nullptr;
}

void UITouchRouter::Moved(UITouch& record, const Touch& touch) {
  record.delta = touch.deltaPosition;
  record.position = touch.position;
  record.totalDelta += touch.deltaPosition;
  GameObject* pressed = record.pressed.get();
  // A still finger sends nothing, though its record now holds the zero delta.
  if (!pressed || touch.deltaPosition.sqrMagnitude() == 0) return;
  Enter(record);
  // Both thresholds test the straight distance from the press, not the path length: after deltas
  // of (3, 0) and (0, 4) it is 5. Once cleared, the flag stays cleared even if the finger returns.
  if (record.totalDelta.magnitude() > UICamera::clickThreshold) record.clickable = false;
  if (record.dragStarted) {
    const Vector2 step = ToUIUnits(record, touch.deltaPosition);
    NotifyReceivers(pressed, [&](UIEventReceiver& r) { r.OnDrag(step); });
  } else if (record.totalDelta.magnitude() > UICamera::dragThreshold) {
    // The first step carries the whole way moved since the press.
    record.dragStarted = true;
    const Vector2 step = ToUIUnits(record, record.totalDelta);
    NotifyReceivers(pressed, [](UIEventReceiver& r) { r.OnDragStart(); });
    NotifyReceivers(pressed, [&](UIEventReceiver& r) { r.OnDrag(step); });
  }
  current_ = nullptr;
}

void UITouchRouter::Ended(UITouch& record, const Touch& touch, const Raycaster& raycast) {
  // The last movement is applied first, so it can still start a drag or rule out the click.
  Moved(record, touch);
  GameObject* pressed = record.pressed.get();
  if (!pressed) return;
  overUI_ = true;
  // Moved may have reset current_, so it is set again for the release events.
  Enter(record);
  GameObject* under = raycast(touch.position, nullptr);
  NotifyReceivers(pressed, [](UIEventReceiver& r) { r.OnPress(false); });
  if (record.dragStarted) {
    NotifyReceivers(pressed, [](UIEventReceiver& r) { r.OnDragEnd(); });
    if (under != pressed) NotifyReceivers(under, [&](UIEventReceiver& r) { r.OnDrop(pressed); });
  }
  // A cancelled touch has had its release and drag end by now, but gets no click.
  const bool click = touch.phase == TouchPhase::Ended && record.clickable && under == pressed;
  if (click) NotifyReceivers(pressed, [](UIEventReceiver& r) { r.OnClick(); });
  current_ = nullptr;
}

void UITouchRouter::Hover(const Raycaster& raycast) {
  // Only a mouse moving with no button held hovers; where a touch lifted does not.
  const Vector2 mouse = Input::mousePosition();
  // The mouse position is stored before the touch check, so movement made during a touch does not
  // set off a hover afterwards.
  const bool moved = mouse != lastMouse_;
  lastMouse_ = mouse;
  if (Input::touchCount() > 0 || !moved) return;
  GameObject* now = raycast(mouse, nullptr);
  if (now == hovered_.get()) return;
  NotifyReceivers(hovered_.get(), [](UIEventReceiver& r) { r.OnHover(false); });
  hovered_ = now;
  NotifyReceivers(now, [](UIEventReceiver& r) { r.OnHover(true); });
}

}  // namespace sv
