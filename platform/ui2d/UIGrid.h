#pragma once
#include <vector>

#include "platform/ui2d/UILayout.h"
#include "platform/ui2d/UIPivot.h"

namespace sv {

// Lays its children out in cells of a fixed size: along a row (horizontal) or down a column
// (vertical), starting a new line after `maxPerLine` children (0 for one line). The first cell
// sits at the origin; with another pivot the whole block moves so that point of it is at the
// origin.
class UIGrid : public UILayout {
 public:
  static constexpr std::string_view kClassName = "UIGrid";
  enum class Arrangement { Horizontal, Vertical };
  enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  UIPivot pivot = UIPivot::TopLeft;
  int maxPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;
  // Children glide to their cells on a spring instead of jumping.
  bool animateSmoothly = false;

  void Reposition() override;
  // The children that take a cell, in cell order.
  std::vector<Transform*> GetChildList() const;
};

}  // namespace sv
