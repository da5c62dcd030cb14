/*
 * Builds 4×4 float matrices, multiplies and inverts them, and sends points through them. The
 * builders overwrite the whole matrix in place and return it, so a second call replaces the first
 * instead of combining with it. Combining goes through Matrix4Multiply, which collects its sums in
 * a temporary because the target may also be an operand. The inverse likewise writes to its
 * argument only once all cofactors are known.
 */
#include "engine/util/Matrix.h"
#include "engine/util/MathConstants.h"

#include <cmath>
#include <cstring>

namespace qel {

Matrix4& Matrix4::Identity() { return Scaling(1.0f, 1.0f, 1.0f); }

// Clears all 16 values first, so nothing of the former matrix survives. Identity, and through it
// Translation and the default constructor, rely on this.
Matrix4& Matrix4::Scaling(float x, float y, float z) {
  std::memset(m_f, 0, sizeof m_f);
  m_f[0] = x;
  m_f[5] = y;
  m_f[10] = z;
  m_f[15] = 1.0f;
  return *this;
}

Matrix4& Matrix4::Translation(float x, float y, float z) {
  Identity();
  // Index 12 is row 3, column 0 (3 * 4 + 0); a point's w of 1 adds this row to the result.
  m_f[12] = x;
  m_f[13] = y;
  m_f[14] = z;
  return *this;
}

Matrix4& Matrix4::SetProduct(const Matrix4& a, const Matrix4& b) {
  Matrix4Multiply(*this, a, b);
  return *this;
}

// Compares exactly, with no tolerance: products that differ only by rounding are unequal, and a
// matrix holding a NaN differs even from itself.
bool Matrix4::operator==(const Matrix4& other) const {
  for (int i = 0; i < 16; ++i) {
    if (m_f[i] != other.m_f[i]) return false;
  }
  return true;
}

void Matrix4Multiply(Matrix4& out, const Matrix4& a, const Matrix4& b) {
  Matrix4 product;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float fSum = 0.0f;
      for (int k = 0; k < 4; ++k) fSum += a.At(i, k) * b.At(k, j);
      product.At(i, j) = fSum;
    }
  }
  out = product;
}

void Matrix4Inverse(Matrix4& m) {
  const float* a = m.m_f;
  float inv[16];
  // Cofactors, transposed (the adjugate).
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];

  // Row 0 of m times column 0 of the adjugate, hence the steps of 4 in inv.
  const float fDeterminant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // Scaling(0.01, 0.01, 0.01) has determinant 1e-6 and is inverted; with 0.001 it is 1e-9, below
  // the limit, and the caller gets the identity with no other sign.
  if (std::fabs(fDeterminant) < kFloatEpsilon) {
    m.Identity();
    return;
  }
  const float fScale = 1.0f / fDeterminant;
  for (int i = 0; i < 16; ++i) m.m_f[i] = inv[i] * fScale;
}

vec3 TransformPoint(const vec3& v, const Matrix4& m) {
  float r[4];
  for (int j = 0; j < 4; ++j) r[j] = v.x * m.At(0, j) + v.y * m.At(1, j) + v.z * m.At(2, j) + m.At(3, j);
  // A w of 1 needs no division, and a w of 0 leaves the sums as they are. Translation(5, 0, 0)
  // takes (1, 2, 3) to (6, 2, 3) with w = 1.
  if (r[3] != 0.0f && r[3] != 1.0f) return vec3(r[0] / r[3], r[1] / r[3], r[2] / r[3]);
  return vec3(r[0], r[1], r[2]);
}

}  // namespace qel
