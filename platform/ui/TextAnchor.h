#pragma once

namespace sv {

// Where content sits in a rectangle: a text in its box, children in a layout group.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// The anchor as fractions of the rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline float AnchorX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
inline float AnchorY(TextAnchor a) { return 1.0f - static_cast<int>(a) / 3 * 0.5f; }

}  // namespace sv
