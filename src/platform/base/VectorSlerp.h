#pragma once

#include "platform/base/Math.h"

namespace gannet {

// Turns the direction along the shorter arc and blends the length linearly; `t` is clamped. A
// vector without direction is blended linearly, and opposite ones turn about some perpendicular.
Vector3 Slerp(const Vector3& from, const Vector3& to, float t);

}  // namespace gannet
