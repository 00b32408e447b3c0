#pragma once
#include "platform/math/Vector3.h"
#include "platform/math/VectorBase.h"

namespace sv {

// A 4D vector: homogeneous points and matrix columns.
struct Vector4 : VectorBase<Vector4, 4> {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  constexpr Vector4(const Vector3& v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

  // The first three components, w dropped.
  constexpr Vector3 xyz() const { return {x, y, z}; }

  static constexpr float Vector4::*kAxes[4] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
};

}  // namespace sv
