/*
 * Places children one after another along the main axis and aligns each on its own across it.
 * Arrange first sums the lengths, then fits the group, then walks the children with a running
 * position.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace sv {

void LinearLayoutGroup::Arrange() {
  const auto children = Children();
  const int main = axis_, cross = 1 - axis_;
  std::vector<Vector2> sizes;
  float length = 0, thickness = 0;
  for (RectTransform* child : children) {
    sizes.push_back(child->sizeDelta());
    length += sizes.back()[main];
    thickness = std::max(thickness, sizes.back()[cross]);
  }
  // The guard matters because size() - 1 is unsigned and would wrap for an empty list.
  if (!children.empty()) length += spacing * static_cast<float>(children.size() - 1);
  const Vector2 before(padding.left, padding.top);
  const Vector2 pad(padding.left + padding.right, padding.top + padding.bottom);
  // Resizes the group before its rectangle is read for the alignment below.
  if (fitContent) Fit(main, length + pad[main]);
  const Vector2 inner = RectTransform::Of(*gameObject()).rect().size() - pad;
  float at = before[main] + Align(main, inner[main] - length);
  for (size_t i = 0; i < children.size(); ++i) {
    Vector2 offset;
    offset[main] = at;
    offset[cross] = before[cross] + Align(cross, inner[cross] - sizes[i][cross]);
    Place(*children[i], offset, sizes[i]);
    at += sizes[i][main] + spacing;
  }
}

}  // namespace sv
