/*
 * Lays a curve through points and walks it by length. The constructor samples Evaluate and stores
 * the running length after each piece; PointAt looks a length up in that table and has Evaluate
 * give the point there.
 */
#include "platform/anim/tween/CatmullRomPath.h"

#include <algorithm>

namespace gannet {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution)
    : mPoints(std::move(points)), mResolution(std::clamp(resolution, 1, 100)) {
  // A repeated point would put a little loop into the curve.
  mPoints.erase(std::unique(mPoints.begin(), mPoints.end()), mPoints.end());
  if (mPoints.size() < 2) {
    return;
  }
  const size_t pieces = (mPoints.size() - 1) * mResolution;
  mDistances.reserve(pieces);
  Vector3 previous = mPoints.front();
  float distance = 0;
  for (size_t piece = 1; piece <= pieces; ++piece) {
    const Vector3 point = Evaluate(static_cast<float>(piece) / mResolution);
    distance += Distance(previous, point);
    mDistances.push_back(distance);
    previous = point;
  }
}

Vector3 CatmullRomPath::PointAt(float fraction) const {
  if (mPoints.empty()) {
    return Vector3(0);
  }
  // Written as a negation so that NaN also gives the first point.
  if (mDistances.empty() || !(fraction > 0)) {
    return mPoints.front();
  }
  const float distance = fraction * mDistances.back();
  if (!(distance < mDistances.back())) {
    return mPoints.back();
  }
  const auto end = std::ranges::upper_bound(mDistances, distance);
  const auto piece = end - mDistances.begin();
  const float start = piece == 0 ? 0 : *(end - 1);
  // With resolution 10, half way through piece 12 is (12 + 0.5) / 10 = 1.25. The bound found is
  // strictly greater than the start, so the divisor is never 0.
  return Evaluate((piece + (distance - start) / (*end - start)) / mResolution);
}

Vector3 CatmullRomPath::Evaluate(float position) const {
  const size_t last = mPoints.size() - 1;
  // The cap puts the very end of the curve in the last span, at t = 1.
  const size_t span = std::min(static_cast<size_t>(position), last - 1);
  const Vector3& from = mPoints[span];
  const Vector3& to = mPoints[span + 1];
  const Vector3 chord = to - from;
  const Vector3 leaving = span == 0 ? chord : (to - mPoints[span - 1]) * 0.5f;
  const Vector3 arriving = span + 1 == last ? chord : (mPoints[span + 2] - from) * 0.5f;
  const float t = position - span;
  const float u = 1 - t;
  return from + chord * (t * t * (3 - 2 * t)) + (leaving * u - arriving * t) * (t * u);
}

}  // namespace gannet
