/*
 * Keeps a panel's clip rectangle and answers size, visibility and redraw requests from it. The
 * offset is added on reading, so the base rectangle is unchanged by scrolling. Visibility climbs
 * the chain of enclosing panels, as a nested panel is also cut by those around it.
 */
#include "platform/ui2d/UIPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {

// Stored by its minimum corner: centre (0, 0) with size 300 by 200 becomes x -150, y -100.
void UIPanel::SetRect(float centerX, float centerY, float width, float height) {
  baseClip_ = {centerX - width * 0.5f, centerY - height * 0.5f, width, height};
}

Rect UIPanel::finalClipRegion() const {
  return {baseClip_.x + clipOffset_.x, baseClip_.y + clipOffset_.y, baseClip_.width,
          baseClip_.height};
}

float UIPanel::width() const {
  if (clipping_ != Clipping::None) return baseClip_.width;
  UIRoot* root = UIRoot::Of(*gameObject());
  return root ? root->virtualScreenSize().x : 0;
}

float UIPanel::height() const {
  if (clipping_ != Clipping::None) return baseClip_.height;
  UIRoot* root = UIRoot::Of(*gameObject());
  return root ? root->virtualScreenSize().y : 0;
}

// The search starts at the parent object, since starting at its own would find this panel again
// and IsVisible would never finish.
UIPanel* UIPanel::parentPanel() const {
  Transform* parent = transform()->parent();
  return parent ? parent->gameObject()->GetComponentInParent<UIPanel>(true) : nullptr;
}

bool UIPanel::IsVisible(const Vector3& worldPoint) const {
  for (const UIPanel* p = this; p; p = p->parentPanel()) {
    if (p->clipping_ == Clipping::None) continue;
    // Converted anew for each panel, because each clip rectangle is in its own panel's local
    // units.
    const Vector3 local = p->transform()->InverseTransformPoint(worldPoint);
    if (!p->finalClipRegion().Contains({local.x, local.y})) return false;
  }
  return true;
}

void UIPanel::MarkAsChanged() {
  for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>(true)) {
    // Widgets under a nested panel also turn up in the search but belong to that panel, so they
    // are skipped.
    if (w->panel() == this) w->MarkAsChanged();
  }
}

}  // namespace sv
