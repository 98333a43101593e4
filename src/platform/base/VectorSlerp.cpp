/*
 * Splits both vectors into length and direction, turns the start direction within the plane of the
 * two, and scales the result by the blended length.
 */
#include "platform/base/VectorSlerp.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/base/Scalar.h"

namespace gannet {

Vector3 Slerp(const Vector3& from, const Vector3& to, float t) {
  constexpr float TINY = 1e-5f;
  t = Clamp01(t);
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  const Vector3 straight = from + (to - from) * t;
  if (fromLength < TINY || toLength < TINY) {
    return straight;
  }

  const Vector3 start = from / fromLength;
  const float cosine = glm::dot(start, to / toLength);
  Vector3 axis = glm::cross(start, to / toLength);
  const float sine = glm::length(axis);
  // Parallel directions span no plane. Pointing the same way, the straight blend is already right;
  // opposite, an axis must be chosen.
  if (sine < TINY) {
    if (cosine > 0) {
      return straight;
    }
    // The coordinate axis is picked so as not to lie along `start`, which would make the cross
    // product vanish.
    axis = glm::cross(start, std::abs(start.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0));
  }
  const Vector3 across = glm::normalize(glm::cross(axis, start));
  // atan2 stays accurate near 0 and 180 degrees, where an arc cosine would not.
  const float angle = std::atan2(sine, cosine) * t;
  return (start * std::cos(angle) + across * std::sin(angle)) *
         (fromLength + (toLength - fromLength) * t);
}

}  // namespace gannet
