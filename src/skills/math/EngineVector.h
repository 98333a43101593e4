#pragma once

#include "platform/base/Math.h"
#include "skills/math/Vector.h"

namespace gannet::skills {

// The only bridge between the skill model's vectors and the platform's.

inline gannet::Vector3 ToEngine(Vector3 v) {
  return {v.x, v.y, v.z};
}

inline Vector3 FromEngine(const gannet::Vector3& v) {
  return {v.x, v.y, v.z};
}

}  // namespace gannet::skills
