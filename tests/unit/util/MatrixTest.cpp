/*
 * Checks scaling, translation, product and inverse of a 4 x 4 matrix held as 16 floats. Set values
 * and products are compared exactly, regular inverses only within 1e-5 through ExpectNear.
 */
#include <gtest/gtest.h>

#include "engine/util/Matrix.h"

namespace qel {
namespace {

void ExpectNear(const Matrix4& actual, const Matrix4& expected) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m_f[i], expected.m_f[i], 1e-5f) << "element " << i;
}

TEST(Matrix, ScalingAndTranslation) {
  Matrix4 scaling;
  scaling.Scaling(2, 3, 4);
  const float aScaling[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(scaling.m_f[i], aScaling[i]);

  Matrix4 translation;
  translation.Translation(5, 6, 7);
  // The offset sits in elements 12 to 14.
  const float aTranslation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(translation.m_f[i], aTranslation[i]);
}

TEST(Matrix, ProductAppliesTheLeftMatrixFirst) {
  Matrix4 scaling, translation, product;
  scaling.Scaling(2, 2, 2);
  translation.Translation(1, 0, 0);
  Matrix4Multiply(product, scaling, translation);
  const vec3 point = TransformPoint(vec3(1, 1, 1), product);
  EXPECT_FLOAT_EQ(point.x, 3.0f);  // scaled to 2, then moved to 3
  EXPECT_FLOAT_EQ(point.y, 2.0f);
}

TEST(Matrix, SetProductMayTargetAnOperand) {
  Matrix4 a, b, expected;
  a.Scaling(2, 3, 4);
  b.Translation(1, 2, 3);
  Matrix4Multiply(expected, a, b);
  // The target is the left operand here and the right one below; storing an element before both
  // operands are fully read would spoil the result.
  a.SetProduct(a, b);
  EXPECT_EQ(a, expected);
  Matrix4 c;
  c.Scaling(2, 3, 4);
  b.SetProduct(c, b);
  EXPECT_EQ(b, expected);
}

TEST(Matrix, InverseOfARegularMatrix) {
  Matrix4 m, scaling;
  m.Translation(3, -2, 5);
  scaling.Scaling(2, 4, 0.5f);
  m.SetProduct(scaling, m);
  // Adds a term beside the diagonal; the determinant stays 2 * 4 * 0.5 = 4, so the matrix remains
  // invertible.
  m.At(0, 1) = 0.25f;
  Matrix4 inverse = m;
  Matrix4Inverse(inverse);
  ExpectNear(Matrix4().SetProduct(m, inverse), Matrix4());
  ExpectNear(Matrix4().SetProduct(inverse, m), Matrix4());
}

TEST(Matrix, SingularMatrixInvertsToIdentity) {
  Matrix4 m;
  m.Scaling(1, 0, 1);  // determinant 0
  Matrix4Inverse(m);
  // The identity is also a valid inverse, so the matrix alone does not tell a caller that
  // inversion failed.
  EXPECT_EQ(m, Matrix4());

  Matrix4 tiny;
  tiny.Scaling(1e-3f, 1e-3f, 1e-2f);  // determinant 1e-8, below the float epsilon
  Matrix4Inverse(tiny);
  EXPECT_EQ(tiny, Matrix4());
}

}  // namespace
}  // namespace qel
