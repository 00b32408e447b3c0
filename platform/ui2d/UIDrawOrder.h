#pragma once
#include <vector>

namespace sv {

class UIPanel;
class UIRoot;
class UIWidget;

// A widget to draw and its final alpha (its own times everything above it).
struct UIDrawItem {
  UIWidget* widget;
  float alpha;
};

// The widgets of one panel in the order they are drawn.
struct UIDrawGroup {
  // Null for the widgets of the root that sit in no panel.
  UIPanel* panel = nullptr;
  std::vector<UIDrawItem> widgets;
};

// The draw order of a root: panels by depth, the widgets of each panel by depth; ties keep the
// hierarchy order (parents before children, siblings in order). Inactive objects, disabled
// widgets and everything under a disabled panel are left out. Hit tests use the same order, so
// what is drawn on top takes the touch.
class UIDrawOrder {
 public:
  static std::vector<UIDrawGroup> Collect(const UIRoot& root);
};

}  // namespace sv
