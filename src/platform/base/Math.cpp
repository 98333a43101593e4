#include "platform/base/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace gannet {
namespace {

Vector3 AnyPerpendicular(const Vector3& direction) {
  const Vector3 reference = std::abs(direction.x) < 0.9f ? RIGHT : UP;
  return Normalized(reference - direction * Dot(reference, direction));
}

// Rounding noise just below zero must not read back as nearly 360.
float ToDegreesOfCircle(double radians) {
  const auto degrees = static_cast<float>(radians * (180 / 3.14159265358979323846));
  return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

Quaternion FromEuler(const Vector3& degrees) {
  return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vector3 ToEuler(const Quaternion& rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(Normalized(rotation))));
  const double cosPitch = std::hypot(m[2][0], m[2][2]);
  const float pitch = ToDegreesOfCircle(std::atan2(-m[2][1], cosPitch));
  if (cosPitch < 1e-5) {
    // Looking straight up or down, yaw and roll turn about the same axis.
    return {pitch, ToDegreesOfCircle(std::atan2(-m[0][2], m[0][0])), 0};
  }
  return {pitch, ToDegreesOfCircle(std::atan2(m[2][0], m[2][2])),
          ToDegreesOfCircle(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unit = Normalized(axis);
  return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3(0)) {
    return {};
  }
  Vector3 x = Normalized(Cross(up, z));
  if (x == Vector3(0)) {
    x = AnyPerpendicular(z);
  }
  return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = Normalized(from);
  const Vector3 b = Normalized(to);
  if (Dot(a, b) < -0.999999f) {
    return AngleAxis(180, AnyPerpendicular(a));
  }
  return Normalized(Quaternion(1 + Dot(a, b), Cross(a, b)));
}

Quaternion Inverse(const Quaternion& rotation) {
  return glm::conjugate(rotation);
}

Quaternion Normalized(const Quaternion& rotation) {
  const float length = glm::length(rotation);
  return std::isfinite(length) && length > 1e-10f ? rotation / length : Quaternion();
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
  return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Matrix4x4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0),
          Vector4(axes[2] * scale.z, 0), Vector4(position, 1)};
}

Matrix4x4 Inverse(const Matrix4x4& matrix) {
  return std::isfinite(1 / glm::determinant(matrix)) ? glm::inverse(matrix) : Matrix4x4(0);
}

}  // namespace gannet
