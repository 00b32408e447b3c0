#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace sv {

class GameObject;
class Transform;

// The rectangle of a UI element, placed in its parent's rectangle by anchors and a pivot.
//
// The object's Transform stays the one truth for its place: its local position is the pivot's
// position in the parent's space (measured from the parent's pivot), so moves, scales and
// rotations of the Transform (and their tweens) move the element. The anchored position is the
// pivot's offset from the anchor reference point, the point of the parent's rectangle picked by
// the anchors and the pivot. When the parent's rectangle or the anchors change, the element
// keeps its anchored position, as the layout of a screen expects.
class RectTransform : public Component {
 public:
  static constexpr std::string_view kClassName = "RectTransform";
  // The rect transform of `object`, added when it has none.
  static RectTransform& Of(GameObject& object);
  // A new object under `parent` (a UI element, or none for a canvas root).
  static RectTransform& Create(std::string name, Transform* parent = nullptr);

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);
  // The size beyond what the anchors span (the whole size for anchors that meet).
  void SetSizeDelta(Vector2 size);

  Vector2 anchoredPosition();
  void SetAnchoredPosition(Vector2 position);

  // Anchors at the parent's corners, no offsets: the element covers its parent.
  void Stretch();

  // The rectangle in the element's own space, relative to its pivot.
  Rect rect();
  Vector2 size() { return rect().size(); }

  // The four corners in world space (screen pixels on an overlay canvas): bottom-left,
  // top-left, top-right, bottom-right.
  std::array<Vector3, 4> WorldCorners();

  // The rect transform of the parent object, if it has one.
  RectTransform* parentRect() const;

 private:
  // Follows a changed parent rectangle, anchors or pivot by moving the local position so the
  // anchored position stays as it was; returns the parent's rectangle (none at the top).
  std::optional<Rect> Sync();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 reference_;
  Ref<RectTransform> referenceParent_;
  bool synced_ = false;
};

}  // namespace sv
