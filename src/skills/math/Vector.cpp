/*
 * Holds the vector operations that are particular to one size and so do not belong in VectorBase.
 * They are the damped follow, the cross product, projections, spherical interpolation through the
 * platform's vectors, and reading a vector from text.
 */
#include "skills/math/Vector.h"

#include "platform/base/Exception.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/VectorSlerp.h"
#include "skills/math/EngineVector.h"

namespace gannet::skills {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  const Mathf::DampingStep step(smoothTime, maxSpeed, deltaTime);
  // Limits how far away the target seems. The spring then settles towards current - change, which
  // is the target itself when nothing was cut.
  const Vector2 change = ClampMagnitude(current - target, step.maxChange);
  Vector2 output = (current - change) + step.Advance(change, currentVelocity);
  // Positive when the output lies past the real target as seen from the start.
  const bool overshot = Dot(target - current, output - target) > 0;
  if (overshot) {
    output = target;
    currentVelocity = (output - target) / deltaTime;
  }
  return output;
}

Vector3 Vector3::Cross(Vector3 lhs, Vector3 rhs) {
  return {lhs.y * rhs.z - lhs.z * rhs.y, lhs.z * rhs.x - lhs.x * rhs.z,
          lhs.x * rhs.y - lhs.y * rhs.x};
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  return FromEngine(gannet::Slerp(ToEngine(a), ToEngine(b), t));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float square = Dot(onNormal, onNormal);
  // Epsilon is the smallest denormal, so this catches a square of exactly 0. Projecting (3, 4, 0)
  // on (2, 0, 0) gives 2 * 6 / 4 = 3 along x.
  return square < Mathf::Epsilon ? zero : onNormal * Dot(v, onNormal) / square;
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  return v - Project(v, planeNormal);
}

Vector3 Vector3::FormString(std::string_view text) {
  if (text.empty()) {
    return zero;
  }
  // ToString separates with a comma and a space, so the later parts can start with a space that
  // ParseFloat has to accept.
  const auto parts = Split(text, ",");
  if (parts.size() < 3) {
    throw FormatException("\"{}\" is not three numbers", text);
  }
  return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])};
}

Vector4 Vector4::Project(Vector4 a, Vector4 b) {
  return b * Dot(a, b) / Dot(b, b);
}

}  // namespace gannet::skills
