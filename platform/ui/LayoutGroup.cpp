/*
 * Shared tools for layout groups: collecting children, placing them, fitting the group's length
 * and aligning the block.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace sv {

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform()->children()) {
    GameObject* go = child->gameObject();
    if (!go->activeSelf()) continue;
    if (auto* rect = go->GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) {
  // Anchors that meet in one point make the size delta the child's whole size.
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  const Vector2 pivot = child.pivot();
  // Turns a corner offset into a pivot position, y upwards: offset (10, 20), size 100 by 40 and a
  // centred pivot give (60, -40).
  child.SetAnchoredPosition({offset.x + pivot.x * size.x, -(offset.y + (1 - pivot.y) * size.y)});
}

void LayoutGroup::Fit(int axis, float length) {
  RectTransform& self = RectTransform::Of(*gameObject());
  Vector2 delta = self.sizeDelta();
  // Adding the difference also works for stretched anchors, where the delta isn't the whole
  // length.
  delta[axis] += length - self.rect().size()[axis];
  self.SetSizeDelta(delta);
}

float LayoutGroup::Align(int axis, float free) const {
  const float fraction = axis == 0 ? AnchorX(childAlignment) : 1 - AnchorY(childAlignment);
  return free * fraction;
}

}  // namespace sv
