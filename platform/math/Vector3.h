#pragma once
#include "platform/math/Vector2.h"
#include "platform/math/VectorBase.h"

namespace sv {

// A 3D vector or point in the engine's left-handed frame: x right, y up, z forward.
// Converts both ways with Vector2 (z is dropped, or 0 when added), as scripts mix them freely.
struct Vector3 : VectorBase<Vector3, 3> {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}
  constexpr operator Vector2() const { return {x, y}; }

  static Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  // Cross(right, up) is forward, as the frame is left-handed.
  static Vector3 Cross(const Vector3& a, const Vector3& b);
  // Angle in degrees from `from` to `to`, its sign that of the turn about `axis`.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  // Turns a towards b as directions and blends their lengths; t is clamped to [0, 1].
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);

  static constexpr float Vector3::*kAxes[3] = {&Vector3::x, &Vector3::y, &Vector3::z};
};

}  // namespace sv
