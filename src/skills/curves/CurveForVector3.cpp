/*
 * Sends each key edit to the scalar curve of one axis, and copies all three together with the
 * realtime flag.
 */
#include "skills/curves/CurveForVector3.h"

namespace gannet::skills {

void CurveForVector3::SetUpdateRealtime(bool realtime) {
  _updateRealtime = realtime;
  SetCurvesRealtime(realtime);
}

Curve::KeyPtr CurveForVector3::addKey(int where, float t, Curve::KeyPtr key) {
  return Axis(where).addKey(t, std::move(key));
}

void CurveForVector3::addKey(int where, Curve::KeyPtr key) {
  Axis(where).addKey(std::move(key), false);
}

void CurveForVector3::deleteKey(const Curve::KeyPtr& key) {
  // The key's weak parent link finds the axis. A null key, or one that has no living curve, is
  // ignored.
  if (const auto parent = key ? key->_parent.lock() : nullptr) {
    parent->deleteKey(key);
  }
}

std::shared_ptr<CurveForVector3> CurveForVector3::Clone() const {
  auto copy = std::make_shared<CurveForVector3>();
  copy->CloneCurvesFrom(*this);
  copy->SetUpdateRealtime(_updateRealtime);
  return copy;
}

}  // namespace gannet::skills
