/*
 * Declares a colour tween that plugs its value accessors into UIValueTween, which Begin uses to
 * start it.
 */
#pragma once
#include "platform/math/Color.h"
#include "platform/ui2d/UIValueTween.h"

namespace sv {

// Tints the widget on its object (alpha included).
class TweenColor : public UIValueTween<Color> {
 public:
  static constexpr std::string_view kClassName = "TweenColor";
  // Both ends are white until set, so an unconfigured tween shows white.
  TweenColor() { from = to = Color::white(); }
  Color value() const override;
  void SetValue(const Color& value) override;
  static TweenColor* Begin(GameObject& object, float duration, const Color& color) {
    return BeginTween<TweenColor>(object, duration, color);
  }
};

}  // namespace sv
