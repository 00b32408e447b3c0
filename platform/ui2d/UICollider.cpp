/*
 * Tests world points against a box in the object's local units and picks the widget whose depth
 * ranks the hit area.
 */
#include "platform/ui2d/UICollider.h"

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {

void UICollider::OnEnable() { shownFrame_ = Time::frameCount(); }

Rect UICollider::localBox() const {
  // With no widget on the object, the stored centre and size apply even when autoResize is on.
  if (autoResize) {
    if (auto* widget = GetComponent<UIWidget>()) return widget->localRect();
  }
  return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

// Testing in local space covers rotated and scaled objects; points on the edges count as inside.
bool UICollider::Contains(const Vector3& worldPoint) const {
  const Vector3 local = transform()->InverseTransformPoint(worldPoint);
  const Rect box = localBox();
  return local.x >= box.xMin() && local.x <= box.xMax() && local.y >= box.yMin() &&
         local.y <= box.yMax();
}

UIWidget* UICollider::depthWidget() const {
  if (auto* own = GetComponent<UIWidget>()) return own;
  UIWidget* lowest = nullptr;
  for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>()) {
    // At equal depths the first one found stays.
    if (!lowest || w->depth() < lowest->depth()) lowest = w;
  }
  if (lowest) return lowest;
  return gameObject()->GetComponentInParent<UIWidget>();
}

}  // namespace sv
