/*
 * Evaluates, copies and edits three scalar curves, one for each axis, as one vector. The curves
 * are used without a null test, so code that replaces one must put another in its place.
 */
#include "skills/curves/AxisCurves.h"

namespace gannet::skills {

namespace {

// Tangents default to 0, so the curve is flat at both ends: with endValue 2 it gives 0.3125 at
// time 0.25 and 1 at 0.5.
std::shared_ptr<Curve> EaseTo(float endValue) {
  return Curve::Create({std::make_shared<Curve::CurveKeyframe>(0.0f, 0.0f),
                        std::make_shared<Curve::CurveKeyframe>(1.0f, endValue)});
}

}  // namespace

AxisCurves::AxisCurves(float endValue)
    : curve_x(EaseTo(endValue)), curve_y(EaseTo(endValue)), curve_z(EaseTo(endValue)) {}

Vector3 AxisCurves::Evaluate(float t) const {
  return {curve_x->Evaluate(t), curve_y->Evaluate(t), curve_z->Evaluate(t)};
}

void AxisCurves::CloneCurvesFrom(const AxisCurves& source) {
  curve_x = source.curve_x->Clone();
  curve_y = source.curve_y->Clone();
  curve_z = source.curve_z->Clone();
}

void AxisCurves::SetCurvesRealtime(bool realtime) {
  curve_x->updateRealtime = realtime;
  curve_y->updateRealtime = realtime;
  curve_z->updateRealtime = realtime;
}

void AxisCurves::Apply(void (Curve::*edit)(float), Vector3 values) {
  (*curve_x.*edit)(values.x);
  (*curve_y.*edit)(values.y);
  (*curve_z.*edit)(values.z);
}

}  // namespace gannet::skills
