/*
 * Calculates a vector curve's segments and copies the curve; copied keys bring their coefficients
 * along, so the copy evaluates like its source without a new calculation.
 */
#include "skills/curves/CurveVector3.h"

namespace gannet::skills {

void VectorCurveKey::CalculateABCD() {
  if (const auto next = _next.lock()) {
    Fit(next->time, value, next->value, Vector3::Scale(outTangent, scale),
        Vector3::Scale(next->inTangent, scale));
  }
}

std::shared_ptr<CurveVector3> CurveVector3::Clone() const {
  auto copy = std::make_shared<CurveVector3>();
  copy->updateRealtime = updateRealtime;
  for (const KeyPtr& key : keyframes) {
    copy->addKey(key->Clone());
  }
  return copy;
}

}  // namespace gannet::skills
