#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/TextAnchor.h"

namespace sv {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object (rows in a list, pages, grid cells) each time the
// canvas refreshes; the children's anchors are set to the group's top-left corner.
class LayoutGroup : public Component {
 public:
  static constexpr std::string_view kClassName = "LayoutGroup";
  RectOffset padding;
  // Where the block of children sits in the group's rectangle, and each child across the flow.
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Grows or shrinks the group's own rectangle along the flow to hold its children, so a
  // scroll view's content is as long as its list.
  bool fitContent = false;

  virtual void Arrange() = 0;

 protected:
  std::vector<RectTransform*> Children() const;
  // Puts `child` with its top-left corner at `offset` from the group's top-left (y downwards).
  static void Place(RectTransform& child, Vector2 offset, Vector2 size);
  // Sets the group's length along axis 0 (width) or 1 (height).
  void Fit(int axis, float length);
  // How far into `free` spare length along `axis` the block of children starts, by the alignment.
  float Align(int axis, float free) const;
};

}  // namespace sv
