/*
 * Cross products, signed angles and interpolation that turns a direction. Slerp only clamps t;
 * SlerpUnclamped turns the direction and blends the length separately, and falls back to a
 * straight lerp where an input is too short or the angle too small to turn through.
 */
#include "platform/math/Vector3.h"

namespace sv {

namespace {

// Some unit vector at right angles to the unit vector `direction`.
Vector3 AnyPerpendicular(const Vector3& direction) {
  Vector3 perpendicular = Vector3::Cross(direction, Vector3::right());
  // A direction along x has no cross product with right, so up takes over: (1, 0, 0) gives (0, 0,
  // 1).
  if (perpendicular.sqrMagnitude() < 1e-6f) perpendicular = Vector3::Cross(direction, Vector3::up());
  return perpendicular.normalized();
}

}  // namespace

Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  const float lengthA = a.magnitude(), lengthB = b.magnitude();
  if (lengthA < kNormalizeEpsilon || lengthB < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
  const Vector3 from = a / lengthA, to = b / lengthB;
  // Rounding can carry the dot product past 1, where acos returns NaN.
  const float cosine = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  if (angle < 1e-4f) return LerpUnclamped(a, b, t);
  // Turn in the plane of the two directions; opposite ones pick any plane through them.
  const Vector3 side = cosine > -0.9999f ? (to - from * cosine).normalized() : AnyPerpendicular(from);
  const float turned = angle * t;
  const Vector3 direction = from * std::cos(turned) + side * std::sin(turned);
  // Halfway from (2, 0, 0) to (0, 4, 0) is turned 45 degrees and 3 long.
  return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

}  // namespace sv
