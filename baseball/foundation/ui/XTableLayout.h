#pragma once
#include <vector>

#include "platform/math/Vector2.h"

namespace baseball {

// The arithmetic of the baseball grid, apart from any object: selection limits, the direction
// a touch scrolls, the item nearest the centre on release, and the scroll bars and arrows.
// A limit below 0 is off; a "max" limit counts from the end and works only above the "min".
class XTableLayout {
 public:
  enum class ScrollMode { None = 0, Horizontal = 1, Vertical = 2 };

  // The column a selection request lands on. A column past the end falls back to 0.
  static int ClampColumn(int column, int count, int columnMin, int columnMax);
  // The row a selection request lands on in a column of `rowCount` rows; 0 for an empty one.
  static int ClampRow(int row, int rowCount, int rowMin, int rowMax);
  // How many positions the limits leave selectable (what a scroll bar divides into).
  static int SelectableCount(int count, int min, int max);

  // The direction a touch locks to once it has moved past the threshold from where it went
  // down (world units): across first, then up or down; None below the threshold.
  static ScrollMode LockDirection(sv::Vector2 firstTouch, sv::Vector2 lastTouch, float threshold);
  // The index whose position plus `offset` lies nearest 0 (the first one on a tie); -1 for
  // none. A release offsets every position by where the container is and by the fling.
  static int Nearest(const std::vector<float>& positions, float offset);

  struct Bar {
    bool shown = false;
    float size = 1;
    float value = 0;
  };
  static Bar HorizontalBar(int columns, int columnMin, int columnMax, bool scrollX,
                           float containerX, float pivotX, int spacingX);
  static Bar VerticalBar(int rows, int rowMin, int rowMax, bool scrollY, float pivotY,
                         int spacingY);
  // Whether the arrows show: a selectable column lies on their side of the selection.
  static bool LeftArrowShown(int selectedCol, int columnMin);
  static bool RightArrowShown(int selectedCol, int columns, int columnMax);
};

}  // namespace baseball
