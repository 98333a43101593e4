#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int3.hpp>

#include "platform/base/Scalar.h"

// Space has X to the right, Y up and Z forward. Angles are in degrees.
namespace gannet {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Matrix4x4 = glm::mat4;   // column-major; the default is the identity
using Quaternion = glm::quat;  // constructed as (w, x, y, z); the default is the identity

inline const Vector3 RIGHT{1, 0, 0};
inline const Vector3 UP{0, 1, 0};
inline const Vector3 FORWARD{0, 0, 1};

template <int N>
using VectorN = glm::vec<N, float>;

template <int N>
float Dot(const VectorN<N>& a, const VectorN<N>& b) {
  return glm::dot(a, b);
}

inline Vector3 Cross(const Vector3& a, const Vector3& b) {
  return glm::cross(a, b);
}

template <int N>
float SqrMagnitude(const VectorN<N>& vector) {
  return Dot(vector, vector);
}

template <int N>
float Magnitude(const VectorN<N>& vector) {
  return std::sqrt(SqrMagnitude(vector));
}

template <int N>
float Distance(const VectorN<N>& a, const VectorN<N>& b) {
  return Magnitude(a - b);
}

// A tiny vector gives zero.
template <int N>
VectorN<N> Normalized(const VectorN<N>& vector) {
  const float length = Magnitude(vector);
  return length > 1e-5f ? vector / length : VectorN<N>(0);
}

// Closer than 1e-5; `==` is exact.
template <int N>
bool Approximately(const VectorN<N>& a, const VectorN<N>& b) {
  return SqrMagnitude(a - b) < 1e-10f;
}

template <int N>
bool IsFinite(const VectorN<N>& vector) {
  return std::isfinite(Dot(vector, VectorN<N>(0)));
}

template <int N>
VectorN<N> MoveTowards(const VectorN<N>& current, const VectorN<N>& target, float maxStep) {
  const float distance = Distance(current, target);
  return distance == 0 || distance <= maxStep ? target
                                              : current + (target - current) / distance * maxStep;
}

// From 0 to 180; 0 when either vector is zero.
template <int N>
float Angle(const VectorN<N>& from, const VectorN<N>& to) {
  const float lengths = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(from, to) / lengths, -1, 1)) * RAD_TO_DEG;
}

// Turns about Z, then X, then Y: the product is Y * X * Z.
Quaternion FromEuler(const Vector3& degrees);

// Each angle from 0 up to 360.
Vector3 ToEuler(const Quaternion& rotation);

Quaternion AngleAxis(float degrees, const Vector3& axis);

// The identity for a zero direction; any `up` will do when it is parallel to `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = UP);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Inverse(const Quaternion& rotation);

// The identity for a zero or non-finite rotation.
Quaternion Normalized(const Quaternion& rotation);

// Along the shorter arc, with t held to 0 to 1.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

// Scales, then rotates, then moves.
Matrix4x4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

// All zeros for a matrix that has no inverse.
Matrix4x4 Inverse(const Matrix4x4& matrix);

// Without the perspective division.
inline Vector3 MultiplyPoint(const Matrix4x4& matrix, const Vector3& point) {
  return Vector3(matrix * Vector4(point, 1));
}

inline Vector3 MultiplyVector(const Matrix4x4& matrix, const Vector3& vector) {
  return Vector3(matrix * Vector4(vector, 0));
}

}  // namespace gannet
