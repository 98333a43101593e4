/*
 * Evaluates Bezier curves in two ways. A curve object turns its points into polynomial
 * coefficients, keeps them, and computes them anew only when the points have changed. The list
 * builders instead pass a weighted-sum formula to Sample, which calls it at even steps.
 */
#include "core/utilities/XBezier.h"

namespace gannet {
namespace {

// Four segments give the times 0.25, 0.5, 0.75 and 1. The last is exactly 1, so the list ends on
// the end point. Zero segments give an empty list and no division. The count is checked before it
// sizes the vector.
template <class Curve>
std::vector<Vector3> Sample(int segmentNum, Curve pointAt) {
  std::vector<Vector3> points(CheckedCount(segmentNum, XBezier::MAX_SEGMENTS));
  for (int i = 1; i <= segmentNum; ++i) {
    points[i - 1] = pointAt(static_cast<float>(i) / static_cast<float>(segmentNum));
  }
  return points;
}

}  // namespace

Vector3 XBezier::GetPointAtTime(float t) {
  CheckConstant();
  return Evaluate(t);
}

Vector3 XBezier::GetPointAtTime(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
  XBezier curve(p0, p1, p2, p3);
  curve.SetConstant();
  return curve.Evaluate(t);
}

// Needed because the points are public and may change between calls. The cache and the
// coefficients both start at zero, which is already right for a curve whose points are all zero.
// The comparison is with the points last computed for, so tiny steps add up until they count as a
// change.
void XBezier::CheckConstant() {
  const std::array points{p0, p1, p2, p3};
  if (!std::ranges::equal(points, mCached, Approximately<3>)) {
    SetConstant();
    mCached = points;
  }
}

// With p0=0, p1=1, p2=-1, p3=4 on one axis, the control points lie at 1 and 3. Then mC=3,
// mB=3*2-3=3 and mA=4-0-3-3=-2, and at time 1 the sum 0+3+3-2 gives 4, the end.
void XBezier::SetConstant() {
  mC = 3.0f * ((p0 + p1) - p0);
  mB = 3.0f * ((p3 + p2) - (p0 + p1)) - mC;
  mA = p3 - p0 - mC - mB;
}

Vector3 XBezier::CalculateLineBezierPoint(float t, Vector3 p0, Vector3 p1) {
  return (1 - t) * p0 + t * p1;
}

Vector3 XBezier::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
  const float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vector3 XBezier::CalculateThreePowerBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2,
                                                Vector3 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

std::vector<Vector3> XBezier::GetLineBeizerList(Vector3 startPoint, Vector3 endPoint,
                                                int segmentNum) {
  return Sample(segmentNum,
                [&](float t) { return CalculateLineBezierPoint(t, startPoint, endPoint); });
}

std::vector<Vector3> XBezier::GetCubicBeizerList(Vector3 startPoint, Vector3 controlPoint,
                                                 Vector3 endPoint, int segmentNum) {
  return Sample(segmentNum, [&](float t) {
    return CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint);
  });
}

std::vector<Vector3> XBezier::GetThreePowerBeizerList(Vector3 startPoint, Vector3 controlPoint1,
                                                      Vector3 controlPoint2, Vector3 endPoint,
                                                      int segmentNum) {
  return Sample(segmentNum, [&](float t) {
    return CalculateThreePowerBezierPoint(t, startPoint, controlPoint1, controlPoint2, endPoint);
  });
}

}  // namespace gannet
