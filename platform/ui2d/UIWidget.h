#pragma once
#include <array>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/ui2d/UIGeometry.h"
#include "platform/ui2d/UIPivot.h"
#include "platform/ui2d/UIRect.h"

namespace sv {

class UIPanel;

// A rectangle of the 2D toolkit on its object's transform: size in UI units around a pivot,
// depth among the widgets of its panel, colour and alpha. The plain widget draws nothing and
// serves as a container or hit area; labels, sprites and textures draw into it.
class UIWidget : public UIRect {
 public:
  static constexpr std::string_view kClassName = "UIWidget";
  int depth() const { return depth_; }
  void SetDepth(int depth);
  int width() const { return width_; }
  int height() const { return height_; }
  void SetWidth(int width) { SetDimensions(width, height_); }
  void SetHeight(int height) { SetDimensions(width_, height); }
  // Negative sizes read as 0.
  virtual void SetDimensions(int width, int height);
  UIPivot pivot() const { return pivot_; }
  void SetPivot(UIPivot pivot);
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float alpha() const override { return color_.a; }
  void SetAlpha(float alpha) override { color_.a = alpha; }
  UIRect* parentRect() const override;
  void MarkAsChanged() override { dirty_ = true; }
  UIWidget* asWidget() override { return this; }

  // The rectangle in local units: the pivot sits at the origin.
  Rect localRect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> worldCorners() const;
  // The panel that draws this widget: one on its own object or the nearest above; may be null.
  UIPanel* panel() const;
  // Sizes the widget to its content's natural size (a sprite's pixels, a label's text).
  virtual void MakePixelPerfect() {}

  // What the widget draws, rebuilt first when something changed since the last call.
  const UIGeometry& geometry();

 protected:
  // Fills the geometry anew; the base draws nothing.
  virtual void OnFill(UIGeometry& geometry) {}

 private:
  int depth_ = 0;
  int width_ = 100;
  int height_ = 100;
  UIPivot pivot_ = UIPivot::Center;
  Color color_ = Color::white();
  bool dirty_ = true;
  UIGeometry geometry_;
};

}  // namespace sv
