#pragma once

#include <memory>

#include "skills/curves/Curve.h"
#include "skills/math/Vector.h"

namespace gannet::skills {

// One scalar curve for each axis; none is ever null. The modify operations fit a designed shape
// between two points. They edit keys only: the coefficients follow at the next calculation.
class AxisCurves {
public:
  Vector3 Evaluate(float t) const;

  void modifyStart(Vector3 start) { Apply(&Curve::SetStartValue, start); }
  void modifyEnd(Vector3 end) { Apply(&Curve::SetEndValue, end); }
  void modifyScale(Vector3 scale) { Apply(&Curve::SetScale, scale); }

  std::shared_ptr<Curve> curve_x;
  std::shared_ptr<Curve> curve_y;
  std::shared_ptr<Curve> curve_z;

protected:
  // Each curve eases from 0 at time 0 to `endValue` at time 1.
  explicit AxisCurves(float endValue);
  ~AxisCurves() = default;

  void CloneCurvesFrom(const AxisCurves& source);
  void SetCurvesRealtime(bool realtime);

private:
  void Apply(void (Curve::*edit)(float), Vector3 values);
};

}  // namespace gannet::skills
