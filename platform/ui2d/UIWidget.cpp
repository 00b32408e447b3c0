/*
 * Holds a widget's size and pivot and derives from them its local rectangle, its world corners
 * and, through OnFill, its cached geometry. Changes of size or pivot only mark the geometry dirty,
 * and the next geometry() call rebuilds it. A probe registered here also reports the screen box of
 * toolkit objects to the scene dump.
 */
#include "platform/ui2d/UIWidget.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTools.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIPanel.h"

namespace sv {
namespace {

// A toolkit object's box in the window (its hit area where it has one), for the scene dump.
void DumpWidget(const GameObject& object, nlohmann::ordered_json& node) {
  const UICollider* collider = object.GetComponent<UICollider>();
  const UIWidget* widget = object.GetComponent<UIWidget>();
  // Objects with neither a hit area nor a widget skip the camera search and add nothing to the
  // dump.
  const UICamera* camera = collider || widget ? UICamera::Find(object) : nullptr;
  if (!camera) return;
  const Rect box = collider ? collider->localBox() : widget->localRect();
  const Transform* t = object.transform();
  const Vector2 a = camera->WorldToScreenPoint(t->TransformPoint({box.xMin(), box.yMin(), 0}));
  const Vector2 b = camera->WorldToScreenPoint(t->TransformPoint({box.xMax(), box.yMax(), 0}));
  // A turned or mirrored transform can swap the two corners, so the smaller and larger coordinates
  // are sorted out again.
  const Rect screen = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y),
                                       std::max(a.x, b.x), std::max(a.y, b.y));
  SceneTools::PutScreenRect(node, screen, object.activeInHierarchy());
}
const SceneTools::DumpProbeRegistration kDumpWidget(&DumpWidget);

}  // namespace

void UIWidget::SetDepth(int depth) { depth_ = depth; }

void UIWidget::SetDimensions(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  // Setting the same size again keeps the cached geometry.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  MarkAsChanged();
}

void UIWidget::SetPivot(UIPivot pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  MarkAsChanged();
}

// A panel on the widget's own object counts as its parent, ahead of those above it.
UIRect* UIWidget::parentRect() const {
  if (auto* own = GetComponent<UIPanel>()) return own;
  return NearestRectAbove();
}

// With a pivot offset of (0.5, 0.5), a 100 by 40 widget runs from (-50, -20) to (50, 20).
Rect UIWidget::localRect() const {
  const Vector2 offset = PivotOffset(pivot_);
  return {-offset.x * width_, -offset.y * height_, float(width_), float(height_)};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
  const Rect r = localRect();
  const Transform* t = transform();
  return {t->TransformPoint({r.xMin(), r.yMin(), 0}), t->TransformPoint({r.xMin(), r.yMax(), 0}),
          t->TransformPoint({r.xMax(), r.yMax(), 0}), t->TransformPoint({r.xMax(), r.yMin(), 0})};
}

UIPanel* UIWidget::panel() const { return gameObject()->GetComponentInParent<UIPanel>(true); }

const UIGeometry& UIWidget::geometry() {
  if (dirty_) {
    geometry_.Clear();
    OnFill(geometry_);
    // Cleared after OnFill, so a MarkAsChanged made during the fill does not cause another
    // rebuild.
    dirty_ = false;
  }
  return geometry_;
}

}  // namespace sv
