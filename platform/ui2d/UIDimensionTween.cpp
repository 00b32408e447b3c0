/*
 * Reads and writes a widget's width or height for the tween; without a widget it reads 0 and
 * writes nothing.
 */
#include "platform/ui2d/UIDimensionTween.h"

#include "platform/math/Mathf.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {

int UIDimensionTween::value() const {
  UIWidget* widget = GetComponent<UIWidget>();
  if (!widget) return 0;
  return width_ ? widget->width() : widget->height();
}

void UIDimensionTween::SetValue(const int& value) {
  UIWidget* widget = GetComponent<UIWidget>();
  if (!widget) return;
  if (width_)
    widget->SetWidth(value);
  else
    widget->SetHeight(value);
}

// From 100 to 205 at 0.25 gives 126.25, rounded to 126.
int UIDimensionTween::Interpolate(const int& a, const int& b, float f) const {
  return Mathf::RoundToInt(a + (b - a) * f);
}

}  // namespace sv
