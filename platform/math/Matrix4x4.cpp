/*
 * Builds 4x4 transforms, then combines, applies and inverts them. Builders start from the default
 * identity or from zero() and rely on the cells they don't write keeping that value. A matrix
 * product runs the matrix-times-vector product on each column, and points and directions go
 * through that same product with w set to 1 or 0. The determinant and the inverse share one
 * cofactor helper.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>

namespace sv {

namespace {

void CheckIndex(int index) {
  if (index < 0 || index > 3) throw std::out_of_range("Invalid matrix index!");
}

// The signed determinant of a with `row` and `column` struck out.
float Cofactor(const Matrix4x4& a, int row, int column) {
  float k[3][3];
  for (int r = 0, kr = 0; r < 4; ++r) {
    // kr and kc advance only for kept cells, which packs them: with row 1 struck out, rows 0, 2, 3
    // land in 0, 1, 2.
    if (r == row) continue;
    for (int c = 0, kc = 0; c < 4; ++c) {
      if (c != column) k[kr][kc++] = a(r, c);
    }
    ++kr;
  }
  const float minor = k[0][0] * (k[1][1] * k[2][2] - k[1][2] * k[2][1]) -
                      k[0][1] * (k[1][0] * k[2][2] - k[1][2] * k[2][0]) +
                      k[0][2] * (k[1][0] * k[2][1] - k[1][1] * k[2][0]);
  return (row + column) % 2 == 0 ? minor : -minor;
}

}  // namespace

Matrix4x4 Matrix4x4::zero() {
  Matrix4x4 z;
  for (float& value : z.m) value = 0.0f;
  return z;
}

Vector4 Matrix4x4::GetColumn(int index) const {
  CheckIndex(index);
  return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
  CheckIndex(index);
  for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

Vector4 Matrix4x4::GetRow(int index) const {
  CheckIndex(index);
  // The cells of a row lie 4 apart: row 1 is m[1], m[5], m[9], m[13].
  return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
  CheckIndex(index);
  for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
  Matrix4x4 result = Rotate(rotation);
  for (int column = 0; column < 3; ++column) {
    // Scaling the columns equals multiplying by Scale on the right, so the scale acts before the
    // rotation.
    for (int row = 0; row < 3; ++row) result(row, column) *= scale[column];
  }
  result.SetColumn(3, Vector4(position, 1.0f));
  return result;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
  Matrix4x4 result;
  result.SetColumn(3, Vector4(offset, 1.0f));
  return result;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 r;
  // Holds for a unit q; nothing here normalizes it. For 90 degrees about z, zz = wz = 0.5 gives
  // rows (0, -1, 0) and (1, 0, 0), so right turns onto up.
  r.SetRow(0, {1.0f - 2.0f * (yy + zz), 2.0f * (xy - wz), 2.0f * (xz + wy), 0.0f});
  r.SetRow(1, {2.0f * (xy + wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz - wx), 0.0f});
  r.SetRow(2, {2.0f * (xz - wy), 2.0f * (yz + wx), 1.0f - 2.0f * (xx + yy), 0.0f});
  return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
  Matrix4x4 result;
  for (int i = 0; i < 3; ++i) result(i, i) = scale[i];
  return result;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
  const float focal = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  const float depth = zFar - zNear;
  // Not the identity: cell (3, 3) must be 0 for w to be view z alone.
  Matrix4x4 p = zero();
  p(0, 0) = focal / aspect;
  p(1, 1) = focal;
  // With near 1 and far 3 the two depth cells are 2 and -3: z = 1 gives -1 / 1 = -1, z = 3 gives 3
  // / 3 = 1.
  p(2, 2) = (zFar + zNear) / depth;
  p(2, 3) = -2.0f * zFar * zNear / depth;
  p(3, 2) = 1.0f;
  return p;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 o;
  o(0, 0) = 2.0f / (right - left);
  o(1, 1) = 2.0f / (top - bottom);
  o(2, 2) = 2.0f / (zFar - zNear);
  // Left 0 and right 10 give scale 0.2 and offset -1, so x = 0 maps to -1 and x = 10 to 1.
  o(0, 3) = -(right + left) / (right - left);
  o(1, 3) = -(top + bottom) / (top - bottom);
  o(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return o;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

float Matrix4x4::determinant() const {
  float sum = 0.0f;
  for (int column = 0; column < 4; ++column) sum += (*this)(0, column) * Cofactor(*this, 0, column);
  return sum;
}

// The adjugate divided by the determinant.
Matrix4x4 Matrix4x4::inverse() const {
  const float det = determinant();
  // Dividing by such a determinant would spread infinities or NaN through the result.
  if (det == 0.0f || !std::isfinite(det)) return zero();
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    // Row and column are swapped in the call because the adjugate is the transposed cofactor
    // matrix.
    for (int column = 0; column < 4; ++column) result(row, column) = Cofactor(*this, column, row) / det;
  }
  return result;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) result.SetColumn(row, GetRow(row));
  return result;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
  const Vector4 p = *this * Vector4(point, 1.0f);
  return p.w != 0.0f ? p.xyz() / p.w : p.xyz();
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
  return (*this * Vector4(point, 1.0f)).xyz();
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
  return (*this * Vector4(vector, 0.0f)).xyz();
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 result;
  // Each column of b is transformed by a, so a * b applies b first.
  for (int column = 0; column < 4; ++column) result.SetColumn(column, a * b.GetColumn(column));
  return result;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  Vector4 result;
  for (int row = 0; row < 4; ++row) result[row] = Vector4::Dot(a.GetRow(row), v);
  return result;
}

}  // namespace sv
