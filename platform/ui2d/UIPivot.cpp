/*
 * Derives the offset from the enum's row-by-row order, three per row from the top: Right is 5, so
 * column 2 and row 1 give (1, 0.5).
 */
#include "platform/ui2d/UIPivot.h"

namespace sv {

Vector2 PivotOffset(UIPivot pivot) {
  const int index = static_cast<int>(pivot);
  const int column = index % 3;
  const int row = index / 3;
  return {column * 0.5f, 1.0f - row * 0.5f};
}

}  // namespace sv
