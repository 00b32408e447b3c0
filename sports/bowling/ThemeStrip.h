#pragma once
#include <optional>
#include <vector>

#include "platform/math/Rect.h"

namespace bowling {

// The arithmetic of the menu's theme strip and volume sliders, in screen fractions (0 to 1
// across the screen) unless a name says pixels.
struct ThemeStrip {
  // The theme a released strip settles on, and the x its glide starts from.
  struct Choice {
    int theme = 0;
    float anchor = 0;
  };
  static constexpr float kMinGlideStep = 0.05f;
  static constexpr float kGlideSeconds = 0.3f;
  static constexpr float kDragSlopPixels = 8;

  // Dragged off the right edge: the first theme; off the left: the last; otherwise the most
  // visible thumbnail (the first among equals). None when no thumbnail is visible.
  static std::optional<Choice> release(const std::vector<float>& lefts, float width);
  // The left edge of a centred thumbnail.
  static float centred(float width) { return (1 - width) * 0.5f; }
  // The glide's speed: it covers the way to the centre in kGlideSeconds.
  static float glideSpeed(float anchor, float width) {
    return (centred(width) - anchor) / kGlideSeconds;
  }
  // One frame of glide, never shorter than kMinGlideStep.
  static float glideStep(float speed, float deltaTime);
  // Whether the glide at `speed` is done `distance` away from the centre (passed it or close).
  static bool glideDone(float speed, float distance);

  // The touch zone of a slider in pixels: the whole screen's width, `halfHeight` above and
  // below the track's y.
  static sv::Rect zone(float trackY, float halfHeight, float screenWidth) {
    return {0, trackY - halfHeight, screenWidth, 2 * halfHeight};
  }
  // A slider's value for a touch at `x`, the track running from `left` over `width`.
  static float sliderValue(float x, float left, float width);
};

}  // namespace bowling
