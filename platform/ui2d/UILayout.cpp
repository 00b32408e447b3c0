/*
 * Supplies layouts with their child list, stable sorting and deferred repositioning, so several
 * requests before an update cost one pass.
 */
#include "platform/ui2d/UILayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace sv {

void UILayout::Update() {
  if (!repositionNow) return;
  // Cleared first, so a request made during Reposition survives until the next update.
  repositionNow = false;
  Reposition();
}

std::vector<Transform*> UILayout::Children() const {
  std::vector<Transform*> list;
  for (Transform* child : transform()->children()) {
    if (!hideInactive || child->gameObject()->activeSelf()) list.push_back(child);
  }
  return list;
}

void UILayout::SortByName(std::vector<Transform*>& list) {
  std::stable_sort(list.begin(), list.end(), [](const Transform* a, const Transform* b) {
    return a->gameObject()->name() < b->gameObject()->name();
  });
}

void UILayout::SortCustom(std::vector<Transform*>& list) const {
  // Without a comparison function the hierarchy order stands.
  if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
}

}  // namespace sv
