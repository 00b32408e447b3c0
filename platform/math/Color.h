#pragma once
#include <string_view>

#include "platform/math/VectorBase.h"

namespace sv {

// A linear RGBA colour of floats, nominally in [0, 1]. It shares Vector4's arithmetic
// (+, -, * and / by a number, approximate ==, Lerp); Color * Color multiplies channel by channel.
struct Color : VectorBase<Color, 4> {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

  static Color white() { return {1, 1, 1, 1}; }
  static Color black() { return {0, 0, 0, 1}; }
  static Color red() { return {1, 0, 0, 1}; }
  static Color green() { return {0, 1, 0, 1}; }
  static Color blue() { return {0, 0, 1, 1}; }
  // The warmer yellow scripts expect, not pure (1, 1, 0).
  static Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static Color cyan() { return {0, 1, 1, 1}; }
  static Color magenta() { return {1, 0, 1, 1}; }
  static Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static Color grey() { return gray(); }
  static Color clear() { return {0, 0, 0, 0}; }

  friend Color operator*(const Color& x, const Color& y) { return Scale(x, y); }

  // Hue, saturation and value, each in [0, 1] (hue 1 is red again).
  static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
  // Opaque colour from hue (wrapped), saturation and value; without hdr channels clamp to 1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);

  // "#rrggbb", "rrggbb", "#rrggbbaa" or "rrggbbaa" (any case). On failure returns false and
  // leaves color as it was.
  static bool TryParseHex(std::string_view text, Color& color);

  static constexpr float Color::*kAxes[4] = {&Color::r, &Color::g, &Color::b, &Color::a};
};

}  // namespace sv
