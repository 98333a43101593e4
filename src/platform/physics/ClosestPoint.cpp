/*
 * Finds nearest points by projection: a triangle's comes from its plane when the projection falls
 * inside the sides, and otherwise from the nearest of the three sides.
 */
#include "platform/physics/ClosestPoint.h"

#include <algorithm>

namespace gannet {

Vector3 ClosestOnSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
  return Lerp(a, b, DivideOrZero(Dot(point - a, b - a), SqrMagnitude(b - a)));
}

Vector3 ClosestOnTriangle(const Vector3& point, const Vector3& a, const Vector3& b,
                          const Vector3& c) {
  const Vector3 normal = Cross(b - a, c - a);
  const auto isInside = [&](const Vector3& from, const Vector3& to) {
    return Dot(Cross(to - from, point - from), normal) > 0;
  };
  // A triangle without area has a zero normal, so each test is 0 > 0 and the sides decide.
  if (isInside(a, b) && isInside(b, c) && isInside(c, a)) {
    return point - normal * DivideOrZero(Dot(point - a, normal), SqrMagnitude(normal));
  }
  return std::ranges::min(
      {ClosestOnSegment(point, a, b), ClosestOnSegment(point, b, c), ClosestOnSegment(point, c, a)},
      {}, [&point](const Vector3& candidate) { return SqrMagnitude(candidate - point); });
}

}  // namespace gannet
