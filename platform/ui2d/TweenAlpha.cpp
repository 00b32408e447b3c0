/*
 * Reads and writes the alpha of the UIRect beside it; without one it reads 1 and ignores writes.
 */
#include "platform/ui2d/TweenAlpha.h"

#include "platform/ui2d/UIRect.h"

namespace sv {

UIRect* TweenAlpha::Target() const { return GetComponent<UIRect>(); }

float TweenAlpha::value() const {
  UIRect* rect = Target();
  return rect ? rect->alpha() : 1;
}

void TweenAlpha::SetValue(const float& value) {
  if (UIRect* rect = Target()) rect->SetAlpha(value);
}

}  // namespace sv
