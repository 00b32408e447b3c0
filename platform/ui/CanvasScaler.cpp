/*
 * Works out a canvas's scale from the screen size.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace sv {

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) {
    return 1.0f;
  }
  // For 1600x600 against 800x600 the logs are 1 and 0; blended at 0.5 they give 2^0.5, about 1.41.
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(Mathf::Lerp(byWidth, byHeight, matchWidthOrHeight));
}

}  // namespace sv
