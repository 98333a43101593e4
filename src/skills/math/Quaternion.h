#pragma once

#include <string>
#include <string_view>

#include "skills/math/Vector.h"

namespace gannet::skills {

struct Matrix4x4;

// A rotation in the skill model: a plain value. Angles are degrees unless a name says Rad. Euler
// angles turn a point about z, then x, then y.
struct Quaternion {
  static constexpr float kEpsilon = 1e-6f;
  static constexpr float pi = 3.14159274f;
  static constexpr float half_pi = 1.57079637f;
  static constexpr float two_pi = 6.28318548f;
  // Euler angles outside these bounds are wrapped; a rounding error next to 0 is left alone.
  static constexpr float negativeFlip = -0.0001f;
  static constexpr float positiveFlip = 6.2830853f;
  // The axis that follows x, y and z.
  static constexpr std::array next{1, 2, 0};
  static const Quaternion identity;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  float& operator[](int index);
  float operator[](int index) const;
  void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }

  // `rhs` is applied first.
  Quaternion operator*(Quaternion rhs) const;
  // Does not normalise; the zero quaternion leaves the point as it is.
  Vector3 operator*(Vector3 point) const;

  // Approximate, and false for a quaternion and its negation; Equals is exact.
  bool operator==(const Quaternion& other) const { return Dot(*this, other) > 0.999999f; }
  bool operator!=(const Quaternion& other) const { return Dot(*this, other) <= 0.999999f; }
  bool Equals(const Quaternion& other) const;
  int32_t GetHashCode() const;
  std::string ToString(std::string_view format = "F1") const;

  static float Dot(Quaternion a, Quaternion b);
  static float Angle(Quaternion a, Quaternion b);
  // The conjugate.
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  void SetNormalize();

  // Each angle from 0 to 360.
  Vector3 eulerAngles() const { return Internal_ToEulerRad(*this) * Mathf::Rad2Deg; }
  void SetEulerAngles(Vector3 angles) { *this = Euler(angles); }
  static Quaternion Euler(Vector3 angles) { return Internal_FromEulerRad(angles * Mathf::Deg2Rad); }
  static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
  static Vector3 Internal_ToEulerRad(Quaternion q);
  static Quaternion Internal_FromEulerRad(Vector3 angles);

  static Quaternion AngleAxis(float angle, Vector3 axis);
  void ToAngleAxis(float& angle, Vector3& axis) const;

  // A zero `forward` gives the zero quaternion.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
  void SetLookRotation(Vector3 view, Vector3 up = Vector3::up) { *this = LookRotation(view, up); }
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }
  static Quaternion MatrixToQuaternion(const Matrix4x4& m);

  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  // Still clamps `t` between rotations that are nearly the same.
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

}  // namespace gannet::skills
