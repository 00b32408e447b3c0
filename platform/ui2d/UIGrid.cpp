/*
 * Places children in fixed-size cells in two passes. The first gives each sorted child a column
 * and row and records the furthest ones used; the second moves the children by a pivot shift that
 * depends on that full extent. Listeners of onReposition run after positions are set or springs
 * started.
 */
#include "platform/ui2d/UIGrid.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui2d/SpringPosition.h"

namespace sv {

std::vector<Transform*> UIGrid::GetChildList() const {
  std::vector<Transform*> list = Children();
  // The stable sort keeps hierarchy order among children with equal keys.
  auto by = [&](auto less) { std::stable_sort(list.begin(), list.end(), less); };
  switch (sorting) {
    case Sorting::Alphabetic:
      SortByName(list);
      break;
    case Sorting::Horizontal:
      by([](const Transform* a, const Transform* b) {
        return a->localPosition().x < b->localPosition().x;
      });
      break;
    case Sorting::Vertical:
      by([](const Transform* a, const Transform* b) {
        return a->localPosition().y > b->localPosition().y;
      });
      break;
    case Sorting::Custom:
      SortCustom(list);
      break;
    case Sorting::None:
      break;
  }
  return list;
}

void UIGrid::Reposition() {
  const std::vector<Transform*> list = GetChildList();
  // The minimum of 1 keeps the divisor nonzero when there are no children.
  const int perLine = maxPerLine > 0 ? maxPerLine : std::max<int>(1, list.size());
  std::vector<Vector2> cells;
  int lastColumn = 0, lastRow = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const int along = int(i) % perLine, line = int(i) / perLine;
    const bool horizontal = arrangement == Arrangement::Horizontal;
    const int column = horizontal ? along : line, row = horizontal ? line : along;
    lastColumn = std::max(lastColumn, column);
    lastRow = std::max(lastRow, row);
    cells.push_back({column * cellWidth, -row * cellHeight});
  }
  const Vector2 at = PivotOffset(pivot);
  // The extent runs between cell origins, not outer edges: three columns of 200 with a centred
  // pivot give a shift of 200, so the cells land at -200, 0 and 200.
  const Vector2 shift{Mathf::Lerp(0, lastColumn * cellWidth, at.x),
                      Mathf::Lerp(-lastRow * cellHeight, 0, at.y)};
  for (size_t i = 0; i < list.size(); ++i) {
    Transform* t = list[i];
    const Vector3 cell{cells[i].x - shift.x, cells[i].y - shift.y, t->localPosition().z};
    if (animateSmoothly && t->gameObject()->activeInHierarchy()) {
      SpringPosition::Begin(*t->gameObject(), cell, 15);
    } else {
      t->SetLocalPosition(cell);
    }
  }
  onReposition.Raise();
}

}  // namespace sv
