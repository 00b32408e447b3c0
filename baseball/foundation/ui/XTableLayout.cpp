/*
 * Works out where a selection lands, which way a touch scrolls, where a release settles and what
 * the bars and arrows show, from plain numbers alone. Clamping and the bars read the limits alike:
 * a max of 1 allows the last item, a max of 2 stops one before it.
 */
#include "baseball/foundation/ui/XTableLayout.h"

#include <algorithm>
#include <cmath>

namespace baseball {
namespace {

bool MaxLimitOn(int min, int max) { return max > min; }

}  // namespace

int XTableLayout::ClampColumn(int column, int count, int columnMin, int columnMax) {
  int c = column;
  if (columnMin >= 0 && c < columnMin) c = columnMin;
  // With 5 columns, min 1 and max 2, a request for 4 lands on 3 and one for 0 on 1. This test
  // follows the min, so the max wins when the two conflict.
  if (MaxLimitOn(columnMin, columnMax) && c > count - columnMax) c = std::max(0, count - columnMax);
  if (c < 0 || c >= count) c = 0;
  return c;
}

int XTableLayout::ClampRow(int row, int rowCount, int rowMin, int rowMax) {
  int r = row;
  if (rowMin >= 0 && r < rowMin) r = rowMin;
  if (MaxLimitOn(rowMin, rowMax) && r > rowCount - rowMax) r = std::max(0, rowCount - rowMax);
  // An empty column gives -1 here, which the next test turns into 0.
  if (r >= rowCount) r = rowCount - 1;
  if (r < 1) r = 0;
  return r;
}

int XTableLayout::SelectableCount(int count, int min, int max) {
  // Both end positions are selectable, hence the added 1: 5 items with min 1 and max 2 leave 1, 2
  // and 3.
  if (min >= 0 && MaxLimitOn(min, max)) return std::max(0, count + 1 - min - max);
  return count;
}

XTableLayout::ScrollMode XTableLayout::LockDirection(sv::Vector2 firstTouch, sv::Vector2 lastTouch,
                                                     float threshold) {
  if (std::abs(lastTouch.x - firstTouch.x) > threshold) return ScrollMode::Horizontal;
  if (std::abs(lastTouch.y - firstTouch.y) > threshold) return ScrollMode::Vertical;
  return ScrollMode::None;
}

int XTableLayout::Nearest(const std::vector<float>& positions, float offset) {
  int best = -1;
  float bestDistance = 0;
  for (int i = 0; i < int(positions.size()); ++i) {
    const float d = std::abs(positions[i] + offset);
    // The strict comparison keeps the earlier index on a tie. Positions 0, 100 and 200 with offset
    // -130 give distances 130, 30 and 70, so index 1.
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// The bar values divide by the length of the selectable run; a grid without spacing has none,
// and its thumb stays at the start rather than reading a division by zero.
XTableLayout::Bar XTableLayout::HorizontalBar(int columns, int columnMin, int columnMax,
                                              bool scrollX, float containerX, float pivotX,
                                              int spacingX) {
  const int n = SelectableCount(columns, columnMin, columnMax);
  Bar bar;
  bar.shown = scrollX && columns >= 2 && n > 1;
  if (!bar.shown) return bar;
  bar.size = 1.0f / float(n);
  const float length = float(n - 1) * float(spacingX);
  const float skipped = columnMin >= 0 ? float(columnMin * spacingX) : 0.0f;
  // For 5 columns 100 apart with min 1, max 2 and the pivot at 0, a container at -200 gives (200 -
  // 100) / 200 = 0.5, the middle of the three selectable columns.
  bar.value = length != 0 ? (std::abs(containerX) - std::abs(pivotX) - skipped) / length : 0;
  return bar;
}

XTableLayout::Bar XTableLayout::VerticalBar(int rows, int rowMin, int rowMax, bool scrollY,
                                            float pivotY, int spacingY) {
  const int m = SelectableCount(rows, rowMin, rowMax);
  Bar bar;
  bar.shown = scrollY && rows >= 2 && m > 1;
  if (!bar.shown) return bar;
  bar.size = 1.0f / float(m);
  // Rows growing downwards have a negative spacing, so 1 - m makes the length positive: 5
  // unlimited rows at -50 give 200, and a pivot y of 100 reads 0.5.
  const float length = float(1 - m) * float(spacingY);
  const float skipped = rowMin >= 0 ? float(rowMin * spacingY) : 0.0f;
  bar.value = length != 0 ? (pivotY + skipped) / length : 0;
  return bar;
}

bool XTableLayout::LeftArrowShown(int selectedCol, int columnMin) {
  return selectedCol > std::max(columnMin, 0);
}

bool XTableLayout::RightArrowShown(int selectedCol, int columns, int columnMax) {
  const int last = columnMax >= 0 ? columns - columnMax : columns - 1;
  return selectedCol < last;
}

}  // namespace baseball
