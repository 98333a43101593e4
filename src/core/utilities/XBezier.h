#pragma once

#include <array>
#include <vector>

#include "platform/base/Math.h"
#include "platform/types/Object.h"

namespace gannet {

// A cubic curve between two points with a handle at each, and builders of point lists along curves.
// Times run from 0 to 1 and are not clamped.
class XBezier : public Bindable {
public:
  static constexpr size_t MAX_SEGMENTS = 1 << 16;

  XBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) : p0(p0), p1(p1), p2(p2), p3(p3) {}

  Vector3 GetPointAtTime(float t);
  static Vector3 GetPointAtTime(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

  // These take control points, not handles. The "cubic" one is quadratic.
  static Vector3 CalculateLineBezierPoint(float t, Vector3 p0, Vector3 p1);
  static Vector3 CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2);
  static Vector3 CalculateThreePowerBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2,
                                                Vector3 p3);

  // The end of each segment: the start point is not among them. A negative count raises.
  static std::vector<Vector3> GetLineBeizerList(Vector3 startPoint, Vector3 endPoint,
                                                int segmentNum);
  static std::vector<Vector3> GetCubicBeizerList(Vector3 startPoint, Vector3 controlPoint,
                                                 Vector3 endPoint, int segmentNum);
  static std::vector<Vector3> GetThreePowerBeizerList(Vector3 startPoint, Vector3 controlPoint1,
                                                      Vector3 controlPoint2, Vector3 endPoint,
                                                      int segmentNum);

  // The start, its handle relative to it, the end's handle relative to the end, and the end.
  Vector3 p0;
  Vector3 p1;
  Vector3 p2;
  Vector3 p3;

private:
  void CheckConstant();
  void SetConstant();
  Vector3 Evaluate(float t) const { return p0 + (mC * t + (mB * (t * t) + mA * (t * t * t))); }

  // The points that the coefficients were computed for.
  std::array<Vector3, 4> mCached{};
  Vector3 mA{0};
  Vector3 mB{0};
  Vector3 mC{0};
};

}  // namespace gannet
