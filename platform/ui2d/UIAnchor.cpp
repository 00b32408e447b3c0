/*
 * Finds the world rectangle to anchor to, picks a point in it and moves the object there through
 * its parent's space. Update drives this, and ScreenSizeChanged repeats it for anchors that run
 * once.
 */
#include "platform/ui2d/UIAnchor.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {
namespace {

Rect Enclose(const Transform& t, const Rect& local) {
  const Vector3 a = t.TransformPoint({local.xMin(), local.yMin(), 0});
  const Vector3 b = t.TransformPoint({local.xMax(), local.yMax(), 0});
  // Sorting the corners keeps width and height positive under a negative scale.
  return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                          std::max(a.y, b.y));
}

}  // namespace

void UIAnchor::Update() {
  Run();
  if (runOnlyOnce) SetEnabled(false);
}

void UIAnchor::ScreenSizeChanged() {
  // Before Start the first update is still to come, and an anchor that keeps running follows by
  // itself.
  if (started_ && runOnlyOnce) Run();
}

Rect UIAnchor::ContainerRect() const {
  if (GameObject* box = container.get()) {
    if (auto* widget = box->GetComponent<UIWidget>()) {
      return Enclose(*box->transform(), widget->localRect());
    }
    auto* panel = box->GetComponent<UIPanel>();
    if (panel && panel->clipping() != UIPanel::Clipping::None) {
      return Enclose(*box->transform(), panel->finalClipRegion());
    }
  }
  UICamera* camera = UICamera::Find(*gameObject());
  return camera ? camera->worldView() : Rect();
}

void UIAnchor::Run() {
  const Rect box = ContainerRect();
  const Vector2 at = PivotOffset(side) + relativeOffset;
  // With box.x -400 and width 800, a fraction of 0.75 gives x = 200.
  const Vector3 world{box.x + at.x * box.width, box.y + at.y * box.height,
                      transform()->position().z};
  Transform* parent = transform()->parent();
  Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
  // Added after the conversion, so the offset is in the parent's units and scales with it.
  local.x += pixelOffset.x;
  local.y += pixelOffset.y;
  // The depth within the parent stays exactly as it was.
  local.z = transform()->localPosition().z;
  transform()->SetLocalPosition(local);
}

}  // namespace sv
