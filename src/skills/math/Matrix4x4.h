#pragma once

#include <string>
#include <string_view>

#include "skills/math/Vector.h"

namespace gannet::skills {

// A matrix for column vectors, stored column by column; m12 is row 1, column 2. A plain value.
struct Matrix4x4 {
  // The index is row + 4 * column.
  float& operator[](int index);
  float operator[](int index) const;
  // Only the resulting index is checked, so (4, 0) is m01.
  float& operator()(int row, int column);
  float operator()(int row, int column) const;

  Vector4 GetColumn(int i) const;
  void SetColumn(int i, Vector4 v);
  Vector4 GetRow(int i) const;
  void SetRow(int i, Vector4 v);

  Vector3 MultiplyPoint(Vector3 v) const;
  Vector3 MultiplyPoint3x4(Vector3 v) const;
  Vector3 MultiplyVector(Vector3 v) const;
  static Matrix4x4 Scale(Vector3 v);

  Matrix4x4 operator*(const Matrix4x4& rhs) const;
  Vector4 operator*(Vector4 v) const;

  // Approximate; Equals is exact.
  bool operator==(const Matrix4x4& other) const;
  bool Equals(const Matrix4x4& other) const;
  int32_t GetHashCode() const;
  std::string ToString(std::string_view format = "F5") const;

  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

  static const Matrix4x4 zero, identity;
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{.m00 = 1, .m11 = 1, .m22 = 1, .m33 = 1};

}  // namespace gannet::skills
