/*
 * Packs a float colour into bytes through ToByte, where 0.5 becomes 127.5 and rounds up to 128.
 */
#include "platform/math/Color32.h"

#include <cmath>

namespace sv {

namespace {

// NaN counts as 0.
uint8_t ToByte(float channel) {
  const float clamped = channel > 0.0f ? Mathf::Min(channel, 1.0f) : 0.0f;
  return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace sv
