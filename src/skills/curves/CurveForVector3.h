#pragma once

#include <memory>

#include "skills/curves/AxisCurves.h"

namespace gannet::skills {

// A vector curve whose axes have keys of their own. Each starts as an ease from 0 to 1.
class CurveForVector3 : public AxisCurves {
public:
  CurveForVector3() : AxisCurves(1) {}

  bool IsUpdateRealtime() const { return _updateRealtime; }
  void SetUpdateRealtime(bool realtime);

  // `where` is 0 for x, 1 for y and anything else for z.
  Curve::KeyPtr addKey(int where, float t, Curve::KeyPtr key);
  void addKey(int where, Curve::KeyPtr key);
  // Removes the key from the curve it was added to.
  void deleteKey(const Curve::KeyPtr& key);

  std::shared_ptr<CurveForVector3> Clone() const;

private:
  Curve& Axis(int where) { return where == 0 ? *curve_x : (where == 1 ? *curve_y : *curve_z); }

  bool _updateRealtime = false;
};

}  // namespace gannet::skills
