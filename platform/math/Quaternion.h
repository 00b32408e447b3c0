#pragma once
#include "platform/math/Vector3.h"

namespace sv {

// A rotation as a unit quaternion. Angles are degrees. Rotations follow the left-hand rule in
// the engine's frame (x right, y up, z forward): +90 about y turns forward onto right, +90 about
// x turns up onto forward, +90 about z turns right onto up. a * b rotates by b first, then a.
// A default-constructed quaternion is the identity.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static Quaternion identity() { return {}; }

  // Rotates z degrees about forward, then x about right, then y about up:
  // Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // The Euler angles of this rotation, each in [0, 360); Euler(q.eulerAngles()) == q.
  Vector3 eulerAngles() const;

  // A zero axis gives the identity.
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // Angle in [0, 360] and unit axis; the identity reports angle 0 about right.
  void ToAngleAxis(float& angle, Vector3& axis) const;
  // Turns forward (+z) onto `forward` and up as near to `upwards` as it can. A zero forward
  // gives the identity (and a log line); an up along forward gives the shortest turn of +z.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
  // The shortest rotation taking the direction `from` onto `to`.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  static Quaternion Inverse(const Quaternion& q);
  // Interpolate along the shorter arc; t is clamped to [0, 1] except in the Unclamped forms.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta degrees, never past it.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float maxDegreesDelta);
  // Angle in degrees between two rotations, [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b);
  static float Dot(const Quaternion& a, const Quaternion& b);
  // A quaternion too short to normalize becomes the identity.
  static Quaternion Normalize(const Quaternion& q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
  friend Vector3 operator*(const Quaternion& q, const Vector3& v);
  // The same rotation (q and -q both count), within a dot product of 1e-6.
  friend bool operator==(const Quaternion& a, const Quaternion& b);
};

}  // namespace sv
