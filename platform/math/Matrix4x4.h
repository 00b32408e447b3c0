#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace sv {

// A 4x4 transform acting on column vectors (p' = M * p), stored column-major: m[col * 4 + row],
// so data() uploads to OpenGL as is (glUniformMatrix4fv with transpose GL_FALSE).
// A default-constructed matrix is the identity.
//
// Cameras: view space is the camera's own left-handed frame, x right, y up, z forward (the
// camera looks down +z). Build view = Matrix4x4::TRS(cameraPosition, cameraRotation,
// Vector3::one()).inverse() and project with Perspective or Ortho, which take view-space +z as
// forward and map near..far onto OpenGL's clip depth -1..1 (w = view z for Perspective). So a
// point in front of the camera has w > 0 and lands inside the clip volume with no axis flip.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 zero();

  float operator()(int row, int column) const { return m[column * 4 + row]; }
  float& operator()(int row, int column) { return m[column * 4 + row]; }
  const float* data() const { return m; }

  Vector4 GetColumn(int index) const;
  void SetColumn(int index, const Vector4& column);
  Vector4 GetRow(int index) const;
  void SetRow(int index, const Vector4& row);

  // Scale first, then rotation, then translation: TRS(t, r, s) * p == t + r * Scale(s, p).
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& offset);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(const Vector3& scale);
  // Vertical field of view in degrees; aspect is width / height.
  static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                         float zFar);
  // The placement of an object at `from` facing `to` (its +z towards to, its +y near `up`);
  // a camera's view matrix is its inverse.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

  // The zero matrix when this one has no inverse.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;

  // Full projective transform of a point, divided by the resulting w (unless w is 0).
  Vector3 MultiplyPoint(const Vector3& point) const;
  // Affine transform of a point: the bottom row is taken as (0, 0, 0, 1).
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  // A direction: rotation and scale only, no translation.
  Vector3 MultiplyVector(const Vector3& vector) const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& a, const Vector4& v);
};

}  // namespace sv
