/*
 * Lays children out in two passes: the first measures them and keeps the largest width per column
 * and height per row, the second places them from running sums. Listeners of onReposition are
 * called once the placing is done.
 */
#include "platform/ui2d/UITable.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui2d/UIMath.h"

namespace sv {

std::vector<Transform*> UITable::GetChildList() const {
  std::vector<Transform*> list = Children();
  if (sorting == Sorting::Alphabetic) SortByName(list);
  if (sorting == Sorting::Custom) SortCustom(list);
  return list;
}

void UITable::Reposition() {
  const std::vector<Transform*> list = GetChildList();
  // At least 1 even for an empty list, as the code below divides by it.
  const size_t perRow = columns > 0 ? size_t(columns) : std::max<size_t>(1, list.size());
  std::vector<Bounds> boxes;
  // The row count rounds up: 7 children at 3 to a row give (7 + 2) / 3 = 3 rows.
  std::vector<float> widths(perRow, 0), heights((list.size() + perRow - 1) / perRow, 0);
  for (size_t i = 0; i < list.size(); ++i) {
    boxes.push_back(UIMath::WidgetBounds(*list[i], *list[i]).value_or(Bounds()));
    widths[i % perRow] = std::max(widths[i % perRow], boxes[i].size().x);
    heights[i / perRow] = std::max(heights[i / perRow], boxes[i].size().y);
  }
  float y = 0;
  for (size_t row = 0; row < heights.size(); ++row) {
    float x = 0;
    for (size_t col = 0; col < perRow && row * perRow + col < list.size(); ++col) {
      const size_t i = row * perRow + col;
      const Bounds& b = boxes[i];
      const float top =
          direction == Direction::Down ? -(y + padding.y) - b.max().y : y + padding.y - b.min().y;
      // Taking off the box's own edge lines up what the child shows, wherever its origin lies
      // within it.
      list[i]->SetLocalPosition({x + padding.x - b.min().x, top, list[i]->localPosition().z});
      x += widths[col] + padding.x * 2;
    }
    y += heights[row] + padding.y * 2;
  }
  onReposition.Raise();
}

}  // namespace sv
