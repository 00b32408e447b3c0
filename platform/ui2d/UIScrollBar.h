#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {

class UIWidget;

// A bar with a thumb: `barSize` (0..1) is the thumb's share of the background's length and
// `value` (0..1) where it sits along the free length, counted in `fillDirection`. Pressing or
// dragging on the bar's hit area moves the thumb under the touch and raises `onChange`.
class UIScrollBar : public Component, public UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "UIScrollBar";
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<UIWidget> background;
  Ref<UIWidget> foreground;
  Direction fillDirection = Direction::LeftToRight;
  Event<> onChange;

  float value() const { return value_; }
  // Raises onChange when the value changed and `notify` is set.
  void SetValue(float value, bool notify = true);
  float barSize() const { return barSize_; }
  void SetBarSize(float size);
  // Sizes and places the thumb for the current value and bar size.
  void ForceUpdate();

  void Start() override { ForceUpdate(); }
  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;

 private:
  bool horizontal() const;
  bool reversed() const;
  void MoveToTouch();

  float value_ = 0;
  float barSize_ = 1;
};

}  // namespace sv
