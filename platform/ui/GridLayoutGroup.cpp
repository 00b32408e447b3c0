/*
 * Lays out children of one cell size in rows. Arrange settles the column count from the width,
 * derives the rows, fits the height if asked, and then places each child by its index.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace sv {

int GridLayoutGroup::Columns(int count, float width) const {
  const int fixed = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount: return fixed;
    // Rounds up so the rows suffice: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
    case Constraint::FixedRowCount: return std::max(1, (count + fixed - 1) / fixed);
    case Constraint::Flexible: break;
  }
  const float step = cellSize.x + spacing.x;
  // The last column needs no spacing after it, so one is added to the width: 320 wide with cells
  // of 100 and spacing 10 gives 330 / 110 = 3.
  return step > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing.x) / step))) : 1;
}

void GridLayoutGroup::Arrange() {
  const auto children = Children();
  const int count = static_cast<int>(children.size());
  const Vector2 pad(padding.left + padding.right, padding.top + padding.bottom);
  RectTransform& self = RectTransform::Of(*gameObject());
  const int columns = Columns(count, self.rect().width - pad.x);
  const int rows = (count + columns - 1) / columns;
  const int shownColumns = std::min(columns, std::max(count, 1));
  const Vector2 used(shownColumns * cellSize.x + (shownColumns - 1) * spacing.x,
                     rows * cellSize.y + std::max(rows - 1, 0) * spacing.y);
  // Must come before inner is read, since it changes the height that the alignment uses.
  if (fitContent) Fit(1, used.y + pad.y);
  const Vector2 inner = self.rect().size() - pad;
  const Vector2 start(padding.left + Align(0, inner.x - used.x), padding.top + Align(1, inner.y - used.y));
  for (int i = 0; i < count; ++i) {
    const Vector2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
    Place(*children[i], start + Vector2::Scale(cell, cellSize + spacing), cellSize);
  }
}

}  // namespace sv
