#pragma once
#include <cstdint>

#include "platform/math/Color.h"

namespace sv {

// A colour of four bytes, as pixels and vertex colours store it. Converts both ways with Color:
// each channel is clamped to [0, 1] and rounded to the nearest of 0..255.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  Color32(const Color& c);
  operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace sv
