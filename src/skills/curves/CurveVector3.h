#pragma once

#include <memory>

#include "skills/curves/KeyChain.h"
#include "skills/math/Vector.h"

namespace gannet::skills {

// A key of a CurveVector3.
struct VectorCurveKey : HermiteKey<VectorCurveKey, Vector3> {
  // Calculates the segment to the next key, if there is one.
  void CalculateABCD();

  // Stretches this segment's slopes; values are never scaled.
  Vector3 scale = Vector3::one;
};

// A curve through keys whose values and tangents are vectors. Owned by the path that follows it.
class CurveVector3 : public KeyChain<VectorCurveKey> {
public:
  using CurveKeyframe = VectorCurveKey;

  // Appends and calculates nothing.
  void addKey(KeyPtr key) { Append(std::move(key)); }
  // Inserts where time `t` belongs. The key keeps its own time; none makes an empty key.
  KeyPtr addKey(float t, KeyPtr key) { return InsertByTime(t, std::move(key)); }

  std::shared_ptr<CurveVector3> Clone() const;
};

}  // namespace gannet::skills
