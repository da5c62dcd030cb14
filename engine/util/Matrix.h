#pragma once
// Small vector and matrix routines shared by the renderer and the scene camera. Matrices are stored
// row by row and used with row vectors: a point is the row (x, y, z, 1) multiplied on the left, so the
// translation lies in the fourth row.

namespace qel {

struct vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  vec3() = default;
  vec3(float fX, float fY, float fZ) : x(fX), y(fY), z(fZ) {}
};

class Matrix4 {
 public:
  Matrix4() { Identity(); }

  float& At(int iRow, int iColumn) { return m_f[iRow * 4 + iColumn]; }
  float At(int iRow, int iColumn) const { return m_f[iRow * 4 + iColumn]; }

  Matrix4& Identity();
  Matrix4& Scaling(float x, float y, float z);              // diagonal x, y, z, 1
  Matrix4& Translation(float x, float y, float z);          // identity with the fourth row (x, y, z, 1)
  Matrix4& SetProduct(const Matrix4& a, const Matrix4& b);  // a × b; the target may be a or b

  bool operator==(const Matrix4& other) const;
  bool operator!=(const Matrix4& other) const { return !(*this == other); }

  float m_f[16];
};

// out = a × b: applies a first and then b to a row vector. out may be a or b.
void Matrix4Multiply(Matrix4& out, const Matrix4& a, const Matrix4& b);

// Replaces m by its inverse; a matrix whose absolute determinant is below the float epsilon becomes the
// identity.
void Matrix4Inverse(Matrix4& m);

// The point (v, 1) times m, divided by the resulting w when it is not 0.
vec3 TransformPoint(const vec3& v, const Matrix4& m);

}  // namespace qel
