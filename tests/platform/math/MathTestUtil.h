/*
 * Gives the maths tests readable values and comparisons with a tolerance. The stream operators
 * live in sv beside the types, so argument-dependent lookup finds them from inside GoogleTest,
 * which would otherwise print raw bytes. Near and NearMatrix return an AssertionResult instead of
 * a bool so that EXPECT_TRUE prints the message they stream, and Near builds its message with
 * those same operators.
 */
#pragma once
#include <gtest/gtest.h>

#include <ostream>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace sv {

// Readable failure messages for the maths types.
inline std::ostream& operator<<(std::ostream& out, const Vector2& v) {
  return out << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Vector3& v) {
  return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Vector4& v) {
  return out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
  return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace sv

// Component-wise closeness, for results further from exact than the == tolerance allows.
template <class V>
::testing::AssertionResult Near(const V& actual, const V& expected, float tolerance = 1e-4f) {
  // Stops at the first component outside the tolerance; a gap equal to the tolerance still passes.
  for (int i = 0; i < V::kSize; ++i) {
    if (std::fabs(actual[i] - expected[i]) > tolerance) {
      return ::testing::AssertionFailure() << actual << " is not near " << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

// Names only the first differing element, by its index in storage order.
inline ::testing::AssertionResult NearMatrix(const sv::Matrix4x4& a, const sv::Matrix4x4& b,
                                             float tolerance = 1e-4f) {
  for (int i = 0; i < 16; ++i) {
    if (std::fabs(a.m[i] - b.m[i]) > tolerance) {
      return ::testing::AssertionFailure() << "matrices differ at element " << i << ": " << a.m[i]
                                           << " vs " << b.m[i];
    }
  }
  return ::testing::AssertionSuccess();
}
