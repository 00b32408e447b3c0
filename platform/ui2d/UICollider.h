#pragma once
#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace sv {

class UIWidget;

// The hit area of a 2D toolkit object: a box in the object's local units. With `autoResize` it
// is the rectangle of the widget on the same object. Only enabled colliders on active objects
// take touches.
class UICollider : public Component {
 public:
  static constexpr std::string_view kClassName = "UICollider";
  bool autoResize = true;
  // The box when it does not follow a widget: centre and size in local units.
  Vector2 center;
  Vector2 size{100, 100};

  Rect localBox() const;
  bool Contains(const Vector3& worldPoint) const;
  // The widget whose depth places this hit area among the others: the one on its object, else
  // the lowest one below it, else the nearest one above it.
  UIWidget* depthWidget() const;

  void OnEnable() override;
  // Whether the hit area was already on screen when the frame `frame` began: only a press
  // made then can click it.
  bool ShownBefore(int frame) const { return shownFrame_ < frame; }

 private:
  int shownFrame_ = 0;
};

}  // namespace sv
