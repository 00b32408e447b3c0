#pragma once
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui2d/UIRect.h"

namespace sv {

// A group of widgets drawn together: the widgets on its object and below it (down to the next
// panel) are drawn in depth order, panels themselves by their depth. A clipping panel shows its
// content only inside its clip rectangle, in its own local units; a scroll view moves the panel
// and shifts the clip offset the other way so the rectangle stays put while the content moves.
class UIPanel : public UIRect {
 public:
  static constexpr std::string_view kClassName = "UIPanel";
  enum class Clipping { None, SoftClip };

  float alpha() const override { return alpha_; }
  void SetAlpha(float alpha) override { alpha_ = alpha; }
  int depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  Clipping clipping() const { return clipping_; }
  void SetClipping(Clipping clipping) { clipping_ = clipping; }
  // The clip rectangle before the offset, in local units.
  const Rect& baseClipRegion() const { return baseClip_; }
  // The clip rectangle by its centre and size (how layouts state it).
  void SetRect(float centerX, float centerY, float width, float height);
  Vector2 clipOffset() const { return clipOffset_; }
  void SetClipOffset(Vector2 offset) { clipOffset_ = offset; }
  // Kept for layouts that state a soft edge; the edge is drawn hard.
  Vector2 clipSoftness() const { return clipSoftness_; }
  // The clip rectangle after the offset, in local units.
  Rect finalClipRegion() const;

  // The view size: the clip rectangle's when clipping, else the root's screen in UI units.
  float width() const;
  float height() const;

  // The panel this one sits in, or null.
  UIPanel* parentPanel() const;
  // Whether a world point lies inside the clip rectangles of this panel and those above it.
  bool IsVisible(const Vector3& worldPoint) const;

  // Rebuilds every widget this panel draws before the next frame is drawn.
  void Refresh() { MarkAsChanged(); }
  void MarkAsChanged() override;
  UIPanel* asPanel() override { return this; }

 private:
  float alpha_ = 1;
  int depth_ = 0;
  Clipping clipping_ = Clipping::None;
  Rect baseClip_{-150, -100, 300, 200};
  Vector2 clipOffset_;
  Vector2 clipSoftness_{4, 4};
};

}  // namespace sv
