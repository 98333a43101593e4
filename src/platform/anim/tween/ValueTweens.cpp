/*
 * Works out the ends and positions of the angle, jump and path tweens; Begin reads the start,
 * which ValueAt then builds on.
 */
#include "platform/anim/tween/ValueTweens.h"

namespace gannet {

void EulerTween::Begin() {
  ValueTween::Begin();
  // From 10 to 350 the difference is -20, so the end becomes -10 and the lerp turns back by 20
  // degrees, not on by 340. A relative end is already the start plus the given angles.
  for (int axis = 0; axis < 3 && !IsRelative(); ++axis) {
    mTo[axis] = mFrom[axis] + DeltaAngle(mFrom[axis], mTo[axis]);
  }
}

Vector3 JumpTween::ValueAt(float progress) const {
  const float hops = Clamp01(progress) * static_cast<float>(std::max(jumps, 1));
  // The phase runs from 0 to 1 in each hop, and 4 * phase * (1 - phase) peaks at 1 halfway. With
  // two jumps, progress 0.25 is at full `power` and 0.5 is on the ground. At progress 1 the phase
  // is 0, so it lands exactly on the end.
  const float phase = hops - std::floor(hops);
  return ValueTween::ValueAt(progress) + UP * (power * 4 * phase * (1 - phase));
}

void PathTween::Begin() {
  // This sets mFrom, the first point of the way, so it must come first.
  ValueTween::Begin();
  std::vector<Vector3> way{mFrom};
  for (const Vector3& point : points) {
    if (IsFinite(point)) {
      way.push_back(IsRelative() ? mFrom + point : point);
    }
  }
  mPath = CatmullRomPath(std::move(way), resolution);
}

}  // namespace gannet
