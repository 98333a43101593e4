#pragma once

#include "platform/anim/tween/Tween.h"
#include "platform/base/Math.h"
#include "platform/scene/GameObject.h"

namespace gannet {

// Tween moves for any scene object. The first two end with the object looking at the given place
// from a distance.
class JumpUtility final : public Bindable {
public:
  // The points are moved back by `view_dis` in place.
  static TweenPtr DoTweenPositionCurve(GameObject& object, float speed, float view_dis,
                                       std::vector<Vector3>& points);
  static TweenPtr DoTweenPosition(GameObject& object, float speed, float x, float y, float z,
                                  float delay, float dis);
  static TweenPtr DoTweenJump(GameObject& object, Vector3 endValue, float jumpPower, int numJumps,
                              float duration, bool snapping);
  static TweenPtr DoTweenLocalJump(GameObject& object, Vector3 endValue, float jumpPower,
                                   int numJumps, float duration, bool snapping);
};

}  // namespace gannet
