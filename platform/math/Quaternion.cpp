/*
 * Builds, combines, interpolates and converts rotations held as quaternions. Euler angles are
 * composed from three axis turns and read back out of a rotation matrix, while a look direction
 * goes through an orthonormal basis. Interpolation picks whichever of b and -b lies nearer a,
 * blends, and normalizes the result; RotateTowards only turns its degree limit into a fraction for
 * that. Degenerate input, such as a zero axis or a quaternion too short to normalize, gives the
 * identity.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

#include "platform/log/Debug.h"
#include "platform/math/Matrix4x4.h"

namespace sv {

namespace {

// Shared by Angle and ==, so both treat unit quaternions less than about 0.16 degrees apart as the
// same rotation.
constexpr float kEqualDot = 1.0f - 1e-6f;

Vector3 Axes(const Quaternion& q) { return {q.x, q.y, q.z}; }
Quaternion FromParts(const Vector3& v, float w) { return {v.x, v.y, v.z, w}; }
Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Sum(const Quaternion& a, const Quaternion& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// Degrees wrapped into [0, 360), rounding never leaving 360 itself.
float WrapDegrees(float degrees) {
  const float wrapped = Mathf::Repeat(degrees, 360.0f);
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The rotation whose matrix has the given orthonormal columns.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
  const float trace = r.x + u.y + f.z;
  // Each branch divides by four times the component it takes from the diagonal, so the choice
  // keeps s well away from 0. The identity has trace 3, s = 4 and w = 1; a half turn about y has
  // trace -1 and takes the u.y branch, with y = 1.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  }
  if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  }
  if (u.y > f.z) {
    const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  }
  const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
  return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) *
         AngleAxis(z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
  // With R = Ry * Rx * Rz: row 1 is (cos x sin z, cos x cos z, -sin x), column 2 holds
  // (sin y cos x, -sin x, cos y cos x).
  const Matrix4x4 m = Matrix4x4::Rotate(normalized());
  // Never negative, so x comes out within -90..90 before wrapping: a pitch of -30 is reported as
  // 330.
  const float cosX = std::hypot(m(1, 0), m(1, 1));
  const float x = std::atan2(-m(1, 2), cosX);
  float y, z;
  if (cosX > 1e-6f) {
    y = std::atan2(m(0, 2), m(2, 2));
    z = std::atan2(m(1, 0), m(1, 1));
  } else {
    // Looking straight up or down only y + z or y - z is known: put it all in y.
    y = std::atan2(-m(2, 0), m(0, 0));
    z = 0.0f;
  }
  return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg),
          WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const Vector3 unit = axis.normalized();
  if (unit.sqrMagnitude() == 0.0f) return identity();
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  return FromParts(unit * std::sin(half), std::cos(half));
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = normalized();
  // Rounding can leave w just past 1, where acos gives NaN.
  const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
  // The sine of the half angle, which is also the length of the vector part; near 0 there is no
  // usable axis to divide out.
  const float s = std::sqrt(1.0f - w * w);
  axis = s < 1e-6f ? Vector3::right() : Axes(q) / s;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) {
    Debug::Log("Look rotation viewing vector is zero");
    return identity();
  }
  const Vector3 r = Vector3::Cross(upwards, f).normalized();
  // upwards is zero or parallel to f, so it can't fix the roll.
  if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward(), f);
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.normalized(), b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
  const float cosine = Vector3::Dot(a, b);
  // For opposite directions the cross product and 1 + cosine both vanish, so a half turn about
  // some perpendicular axis is used. Crossing with right fails when a lies along x, hence the
  // second try with up.
  if (cosine < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  // These parts are the half-angle sine and cosine, both times 2 cos(half), so normalizing gives
  // the rotation without trigonometry: at 90 degrees, lengths 1 and 1 become 0.707 each.
  return Normalize(FromParts(Vector3::Cross(a, b), 1.0f + cosine));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  const float sqr = Dot(q, q);
  if (sqr == 0.0f) return identity();
  // Dividing by the squared length makes this a true inverse for a non-unit q as well.
  return Scaled({-q.x, -q.y, -q.z, q.w}, 1.0f / sqr);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float cosine = Dot(a, b);
  // q and -q are the same rotation: go the short way round.
  const Quaternion end = cosine < 0.0f ? Scaled(b, -1.0f) : b;
  cosine = std::fabs(cosine);
  // Close together, the sine below nears 0 and the division loses precision; this also keeps a
  // cosine rounded above 1 out of acos.
  if (cosine > 0.9995f) return LerpUnclamped(a, end, t);
  const float angle = std::acos(cosine);
  const float sine = std::sin(angle);
  return Normalize(Sum(Scaled(a, std::sin((1.0f - t) * angle) / sine),
                       Scaled(end, std::sin(t * angle) / sine)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const Quaternion end = Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
  return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(end, t)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Avoids dividing by 0 and lands exactly on `to`. Otherwise, 90 degrees apart with a limit of 30
  // gives t = 1/3.
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The dot product is the cosine of half the angle between them, hence the doubling below; fabs
  // makes q and -q agree.
  const float cosine = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  return cosine > kEqualDot ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  const float length = std::sqrt(Dot(q, q));
  return length < 1e-6f || !std::isfinite(length) ? identity()
                                                   : Scaled(q, 1.0f / length);
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  const Vector3 va = Axes(a), vb = Axes(b);
  return FromParts(vb * a.w + va * b.w + Vector3::Cross(va, vb), a.w * b.w - Vector3::Dot(va, vb));
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
  const Vector3 axes = Axes(q);
  // Equals q * v * Inverse(q) for a unit q, with two cross products instead of two quaternion
  // products.
  const Vector3 t = Vector3::Cross(axes, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(axes, t);
}

bool operator==(const Quaternion& a, const Quaternion& b) {
  return std::fabs(Quaternion::Dot(a, b)) > kEqualDot;
}

}  // namespace sv
