/*
 * Keeps a UI element's Transform in step with its parent's rectangle. Sync computes the anchor
 * reference point, shifts the local position by its change and remembers it; the setters and
 * readers that depend on the reference call it first. Since Sync asks the parent for rect(), which
 * syncs in turn, a change higher up is taken in on the next use.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace sv {

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* found = object.GetComponent<RectTransform>()) return *found;
  auto& made = *object.AddComponent<RectTransform>();
  made.Sync();
  return made;
}

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
  return Of(*GameObject::Create(std::move(name), parent));
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform()->parent();
  return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

std::optional<Rect> RectTransform::Sync() {
  RectTransform* parent = parentRect();
  std::optional<Rect> area;
  Vector2 reference;
  if (parent) {
    area = parent->rect();
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    // For a parent of 200 by 100 with a centred pivot, position() is (-100, -50), so anchor (0, 1)
    // gives the reference (-100, 50).
    reference = area->position() + Vector2::Scale(area->size(), anchor);
  }
  Transform& t = *transform();
  if (!synced_) {
    // A new element starts at anchored position zero.
    const Vector3 local = t.localPosition();
    t.SetLocalPosition({reference.x, reference.y, local.z});
  } else if (referenceParent_.get() == parent && reference != reference_) {
    // Moving by the same amount as the reference leaves the anchored position unchanged.
    t.SetLocalPosition(t.localPosition() + Vector3(reference - reference_));
  }
  // A new parent keeps the pose the reparenting gave; positions are measured anew from it.
  synced_ = true;
  referenceParent_ = parent;
  reference_ = reference;
  return area;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // Settles any pending change of parent under the old anchors, so that the second Sync sees only
  // the move caused by the new ones.
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Sync();
}

void RectTransform::SetPivot(Vector2 pivot) {
  Sync();
  pivot_ = pivot;
  Sync();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  Sync();
  sizeDelta_ = size;
}

Vector2 RectTransform::anchoredPosition() {
  Sync();
  return Vector2(transform()->localPosition()) - reference_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Sync();
  const float z = transform()->localPosition().z;
  const Vector2 local = reference_ + position;
  transform()->SetLocalPosition({local.x, local.y, z});
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({0, 0});
  SetAnchoredPosition({0, 0});
}

Rect RectTransform::rect() {
  const std::optional<Rect> area = Sync();
  const Vector2 spanned = area ? Vector2::Scale(area->size(), anchorMax_ - anchorMin_) : Vector2();
  const Vector2 size = spanned + sizeDelta_;
  // Places the pivot at the origin: a size of 100 by 40 with a centred pivot starts at (-50, -20).
  return Rect(-Vector2::Scale(pivot_, size), size);
}

std::array<Vector3, 4> RectTransform::WorldCorners() {
  // Has to run before the corners are transformed, because its Sync may move the Transform.
  const Rect r = rect();
  const Transform& t = *transform();
  return {t.TransformPoint(Vector3(r.xMin(), r.yMin())), t.TransformPoint(Vector3(r.xMin(), r.yMax())),
          t.TransformPoint(Vector3(r.xMax(), r.yMax())), t.TransformPoint(Vector3(r.xMax(), r.yMin()))};
}

}  // namespace sv
