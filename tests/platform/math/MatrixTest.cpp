/*
 * Checks how Matrix4x4 stores, inverts and applies transforms. Exact comparisons serve where
 * values are merely placed, and NearMatrix or Near where rotation or inversion brings rounding.
 * The expected numbers depend on column vectors, with the translation in the last column.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathTestUtil.h"

using namespace sv;

TEST(Matrix, ColumnMajorLayout) {
  const Matrix4x4 t = Matrix4x4::Translate(Vector3(5, 6, 7));
  // The translation is the last column, which is elements 12..14 in memory.
  EXPECT_EQ(t.data()[12], 5.0f);
  EXPECT_EQ(t.data()[13], 6.0f);
  EXPECT_EQ(t.data()[14], 7.0f);
  // Indexing is row first, then column, so this is the same element as data()[12].
  EXPECT_EQ(t(0, 3), 5.0f);
  EXPECT_EQ(t.GetColumn(3), Vector4(5, 6, 7, 1));
  EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 5));
  EXPECT_THROW(t.GetColumn(4), std::out_of_range);
}

TEST(Matrix, RowsAndColumnsCanBeSet) {
  Matrix4x4 m;
  m.SetColumn(1, {1, 2, 3, 4});
  // Row 2 is written after column 1 and wins the element they share, turning its 3 into 8.
  m.SetRow(2, {9, 8, 7, 6});
  EXPECT_EQ(m.GetColumn(1), Vector4(1, 2, 8, 4));
  EXPECT_EQ(m(2, 0), 9.0f);
  EXPECT_TRUE(NearMatrix(m.transpose().transpose(), m));
  EXPECT_EQ(m.transpose().GetRow(1), m.GetColumn(1));
}

TEST(Matrix, InverseAndDeterminant) {
  const Matrix4x4 m =
      Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(30, 60, 90), Vector3(2, 3, 0.5f));
  // Rotation contributes 1 and translation nothing, leaving the product of the scales: 2 * 3 *
  // 0.5.
  EXPECT_NEAR(m.determinant(), 3.0f, 1e-4f);
  EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity()));
  EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity()));
  const Matrix4x4 p = Matrix4x4::Perspective(70, 1.5f, 0.1f, 500);
  EXPECT_TRUE(NearMatrix(p * p.inverse(), Matrix4x4::identity()));
  // A flattened axis makes the matrix singular, which is answered with the zero matrix.
  EXPECT_TRUE(NearMatrix(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero()));
}

TEST(Matrix, PointVectorAndProjectiveTransforms) {
  const Matrix4x4 m = Matrix4x4::TRS(Vector3(0, 0, 5), Quaternion::Euler(0, 90, 0), Vector3::one());
  // The yaw turns forward into right and the translation adds 5 to z. MultiplyVector below leaves
  // the translation out.
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward()), Vector3(1, 0, 5)));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3::right()));
  Matrix4x4 projective;
  // This row makes w equal to z, so (2, 4, 2) is divided by 2; MultiplyPoint3x4 ignores the row.
  projective.SetRow(3, {0, 0, 1, 0});
  EXPECT_TRUE(Near(projective.MultiplyPoint(Vector3(2, 4, 2)), Vector3(1, 2, 1)));
  EXPECT_TRUE(Near(projective.MultiplyPoint3x4(Vector3(2, 4, 2)), Vector3(2, 4, 2)));
  // On the camera plane (w = 0) the point comes back undivided.
  EXPECT_TRUE(Near(projective.MultiplyPoint(Vector3(2, 4, 0)), Vector3(2, 4, 0)));
}
