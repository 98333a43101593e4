/*
 * Does element access and arithmetic for a 4x4 single-precision matrix. Indexed access goes
 * through Element, which turns a row and column into a pointer to one of the sixteen fields, so
 * there is a single bounds check. Rows and columns are built on it, and products, comparison, hash
 * and text are built on them, while the Multiply methods read the fields directly.
 */
#include "skills/math/Matrix4x4.h"

#include <algorithm>

namespace gannet::skills {

namespace {

using M = Matrix4x4;

constexpr std::array INDICES{0, 1, 2, 3};

float M::*Element(int64_t row, int64_t column) {
  // Must stay in column order to match row + 4 * column: entry 6 is row 2, column 1, so m21.
  static constexpr std::array ELEMENTS{&M::m00, &M::m10, &M::m20, &M::m30, &M::m01, &M::m11,
                                       &M::m21, &M::m31, &M::m02, &M::m12, &M::m22, &M::m32,
                                       &M::m03, &M::m13, &M::m23, &M::m33};
  // The sum is done in 64 bits, so no pair of int arguments can overflow it and slip past the
  // check.
  const int64_t index = row + 4 * column;
  if (index < 0 || index >= std::ssize(ELEMENTS)) {
    components::ThrowBadIndex("matrix");
  }
  return ELEMENTS[index];
}

}  // namespace

float& Matrix4x4::operator[](int index) {
  return this->*Element(index, 0);
}
float Matrix4x4::operator[](int index) const {
  return this->*Element(index, 0);
}
float& Matrix4x4::operator()(int row, int column) {
  return this->*Element(row, column);
}
float Matrix4x4::operator()(int row, int column) const {
  return this->*Element(row, column);
}

Vector4 Matrix4x4::GetColumn(int i) const {
  return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
}

// Needs no copy, unlike SetRow: a bad column already fails at row 0, before any write. Column 4
// gives index 16 and column -1 gives -4.
void Matrix4x4::SetColumn(int i, Vector4 v) {
  for (int row : INDICES) {
    (*this)(row, i) = v[row];
  }
}

Vector4 Matrix4x4::GetRow(int i) const {
  return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
}

void Matrix4x4::SetRow(int i, Vector4 v) {
  // A bad row fails only at its later elements, and must change nothing.
  Matrix4x4 changed = *this;
  for (int column : INDICES) {
    changed(i, column) = v[column];
  }
  *this = changed;
}

// The divisor is the bottom row applied to (v, 1). With a bottom row of 0, 0, 0, 1 it is 1, and
// the result equals MultiplyPoint3x4.
Vector3 Matrix4x4::MultiplyPoint(Vector3 v) const {
  return MultiplyPoint3x4(v) / (m30 * v.x + m31 * v.y + m32 * v.z + m33);
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 v) const {
  return MultiplyVector(v) + Vector3(m03, m13, m23);
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
          m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  return {.m00 = v.x, .m11 = v.y, .m22 = v.z, .m33 = 1};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& rhs) const {
  Matrix4x4 product;
  for (int column : INDICES) {
    // Each product column is this matrix times that column of `rhs`, so `rhs` acts on a vector
    // first.
    product.SetColumn(column, *this * rhs.GetColumn(column));
  }
  return product;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  Vector4 product;
  for (int row : INDICES) {
    product[row] = Vector4::Dot(GetRow(row), v);
  }
  return product;
}

bool Matrix4x4::operator==(const Matrix4x4& other) const {
  return std::ranges::all_of(INDICES, [&](int i) { return GetColumn(i) == other.GetColumn(i); });
}

bool Matrix4x4::Equals(const Matrix4x4& other) const {
  return std::ranges::all_of(INDICES,
                             [&](int i) { return GetColumn(i).Equals(other.GetColumn(i)); });
}

int32_t Matrix4x4::GetHashCode() const {
  std::array<int32_t, 4> hashes;
  for (int column : INDICES) {
    hashes[column] = GetColumn(column).GetHashCode();
  }
  return components::CombineHashes(hashes);
}

std::string Matrix4x4::ToString(std::string_view format) const {
  std::string text;
  for (int row : INDICES) {
    text += components::Join(GetRow(row).ToArray(), format, "\t") + "\n";
  }
  return text;
}

}  // namespace gannet::skills
