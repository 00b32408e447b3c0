/*
 * Finds the rect an object sits in by walking up its transforms, and multiplies the alphas along
 * that chain by recursion until a rect has none above it.
 */
#include "platform/ui2d/UIRect.h"

#include "platform/core/GameObject.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {

float UIRect::finalAlpha() const {
  const UIRect* above = parentRect();
  return above ? alpha() * above->finalAlpha() : alpha();
}

UIRect* UIRect::parentRect() const { return NearestRectAbove(); }

UIRect* UIRect::NearestRectAbove() const {
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (auto* widget = go->GetComponent<UIWidget>()) return widget;
    if (auto* rect = go->GetComponent<UIRect>()) return rect;
  }
  return nullptr;
}

}  // namespace sv
