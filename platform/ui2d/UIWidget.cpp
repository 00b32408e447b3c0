#include "platform/ui2d/UIWidget.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui2d/UIPanel.h"

namespace sv {

void UIWidget::SetDepth(int depth) { depth_ = depth; }

void UIWidget::SetDimensions(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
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

UIRect* UIWidget::parentRect() const {
  if (auto* own = GetComponent<UIPanel>()) return own;
  return NearestRectAbove();
}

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
    dirty_ = false;
  }
  return geometry_;
}

}  // namespace sv
