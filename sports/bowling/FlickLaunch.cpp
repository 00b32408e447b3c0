/*
 * Turns a finished touch into a force and a spin, or into nothing when it took too long or ended
 * lower than it began. `Compute` starts from the ball's old spin; `Sideways` may replace it
 * through its reference argument while returning the x force, and `ForwardForce` gives the z
 * force. Screen x and force x have opposite signs: a finger moving right pushes toward negative x.
 */
#include "sports/bowling/FlickLaunch.h"

#include <algorithm>

namespace bowling {

bool FlickLaunch::Rises(sv::Vector2 start, sv::Vector2 end, float screenHeight) {
  return end.y - start.y > kLeastRise * screenHeight / 800;
}

std::optional<Launch> FlickLaunch::Compute(const Flick& flick, float screenWidth, float spin) {
  if (flick.endMs - flick.startMs >= kLongestMs) return std::nullopt;
  const float dy = flick.end.y - flick.start.y;
  if (dy < 0) return std::nullopt;
  // Speed is measured up to the throwing frame, not the lift. The floor of 30 ms keeps the divisor
  // above zero.
  const float dt = static_cast<float>(std::max(flick.nowMs - flick.startMs, kShortestMs));
  Launch launch;
  launch.spin = spin;
  launch.force.x = Sideways(flick, dt, screenWidth, launch.spin);
  launch.force.z = ForwardForce(dy, dt);
  return launch;
}

// From -160 for a very slow flick to -560 from 2.4 pixels per millisecond on.
float FlickLaunch::ForwardForce(float dy, float dt) {
  const float range = kMaxForwardForce - kMinForwardForce;
  // A rise of 240 pixels in 200 ms is 1.2 per ms, half of 2.4, so the force is -0.5 * 400 - 160 =
  // -360.
  return range * std::clamp(dy / dt / -2.4f, -1.0f, 0.0f) - kMinForwardForce;
}

float FlickLaunch::Sideways(const Flick& flick, float dt, float screenWidth, float& spin) {
  const float s = flick.start.x;
  const float e = flick.end.x;
  if (s > e) spin = kNaturalSpin;
  if (e > s) spin = -kNaturalSpin;
  const float mid = (s + e) / 2;
  const float widthScale = screenWidth / 480;
  const float threshold = kBulgeThreshold * widthScale;
  const float margin = kBulgeMargin * widthScale;
  const float hookRange = kMaxHookSpin - kMinHookSpin;
  const float right = flick.maxX - mid;
  // The margins ask the path to reach well past both ends, so a straight diagonal, whose largest x
  // is one of its ends, is no hook.
  if (right > threshold && flick.maxX - s > margin && flick.maxX - e > margin) {
    // On a 480-pixel-wide screen, a path from 200 to 200 by way of 300 gives a spin of -0.8 - 0.9
    // * 100 / 480 = -0.9875.
    spin = -kMinHookSpin - hookRange * right / screenWidth;
    return -kMaxHorizontalForce * 2 * right / dt;
  }
  const float left = mid - flick.minX;
  if (left > threshold && s - flick.minX > margin && e - flick.minX > margin) {
    spin = kMinHookSpin + hookRange * left / screenWidth;
    return kMaxHorizontalForce * 2 * left / dt;
  }
  return -kMaxHorizontalForce * std::clamp((e - s) / dt, -1.0f, 1.0f);
}

}  // namespace bowling
