#pragma once
#include "platform/math/VectorBase.h"

namespace sv {

// A 2D vector or point (screen positions, UI, ground-plane maths).
struct Vector2 : VectorBase<Vector2, 2> {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static Vector2 up() { return {0.0f, 1.0f}; }
  static Vector2 down() { return {0.0f, -1.0f}; }
  static Vector2 left() { return {-1.0f, 0.0f}; }
  static Vector2 right() { return {1.0f, 0.0f}; }

  // Angle in degrees from `from` to `to`, positive counter-clockwise (x towards y).
  static float SignedAngle(const Vector2& from, const Vector2& to);

  static constexpr float Vector2::*kAxes[2] = {&Vector2::x, &Vector2::y};
};

}  // namespace sv
