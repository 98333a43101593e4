#pragma once

#include "platform/base/Math.h"

namespace gannet {

// The point of a segment or a triangle that is nearest to a given one. Corners may coincide.
Vector3 ClosestOnSegment(const Vector3& point, const Vector3& a, const Vector3& b);
Vector3 ClosestOnTriangle(const Vector3& point, const Vector3& a, const Vector3& b,
                          const Vector3& c);

}  // namespace gannet
