#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace gannet {

// A smooth curve through points, walked at constant speed. A plain value.
class CatmullRomPath {
public:
  CatmullRomPath() = default;
  // `resolution` is the number of straight pieces by which each span's length is measured.
  CatmullRomPath(std::vector<Vector3> points, int resolution);

  // The point at a fraction of the whole length, held to the two ends.
  Vector3 PointAt(float fraction) const;

private:
  // `position` counts spans: 1.5 is half way from the second point to the third.
  Vector3 Evaluate(float position) const;

  std::vector<Vector3> mPoints;
  std::vector<float> mDistances;  // from the start to the end of each piece
  int mResolution = 1;
};

}  // namespace gannet
