/*
 * Reads and writes the colour of the UIWidget beside it; without one it reads white and ignores
 * writes.
 */
#include "platform/ui2d/TweenColor.h"

#include "platform/ui2d/UIWidget.h"

namespace sv {

Color TweenColor::value() const {
  UIWidget* widget = GetComponent<UIWidget>();
  return widget ? widget->color() : Color::white();
}

void TweenColor::SetValue(const Color& value) {
  if (UIWidget* widget = GetComponent<UIWidget>()) widget->SetColor(value);
}

}  // namespace sv
