/*
 * Works out where a released strip settles, how far it glides in a frame and what a slider touch
 * means, keeping no state between calls.
 */
#include "sports/bowling/ThemeStrip.h"

#include <algorithm>
#include <cmath>

namespace bowling {

// Expects lefts in ascending order, since the first and last entries stand for the strip's ends.
// With width 0.6 and lefts -0.3 and 0.4, the visible parts are 0.3 and 0.6, so theme 1 is chosen.
std::optional<ThemeStrip::Choice> ThemeStrip::release(const std::vector<float>& lefts, float width) {
  if (lefts.empty()) return std::nullopt;
  if (lefts.front() > 1) return Choice{0, lefts.front()};
  if (lefts.back() + width < 0) return Choice{static_cast<int>(lefts.size()) - 1, lefts.back()};
  std::optional<Choice> best;
  float widest = 0;
  for (int i = 0; i < static_cast<int>(lefts.size()); ++i) {
    const float shown = std::min(lefts[i] + width, 1.0f) - std::max(lefts[i], 0.0f);
    if (shown > widest) {
      widest = shown;
      best = Choice{i, lefts[i]};
    }
  }
  return best;
}

float ThemeStrip::glideStep(float speed, float deltaTime) {
  const float step = speed * deltaTime;
  if (step <= 0 && step > -kMinGlideStep) return -kMinGlideStep;
  if (step > 0 && step < kMinGlideStep) return kMinGlideStep;
  return step;
}

// Distance needs the sign of the way still to go; it then opposes the speed once the centre is
// passed.
bool ThemeStrip::glideDone(float speed, float distance) {
  return speed * distance < 0 || std::fabs(distance) < kMinGlideStep;
}

float ThemeStrip::sliderValue(float x, float left, float width) {
  if (width <= 0) return 0;
  return (std::clamp(x, left, left + width) - left) / width;
}

}  // namespace bowling
