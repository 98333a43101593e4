/*
 * Moves the camera a share of the way towards a point placed relative to the target; FixPosition
 * covers the whole way at once.
 */
#include "world/camera/FollowCamera.h"

#include "platform/scene/Transform.h"

namespace gannet {

Ref<FollowCamera> FollowCamera::_ins;

void FollowCamera::FixPosition() {
  if (_ins) {
    _ins->Follow(1);
  }
}

void FollowCamera::Follow(float share) {
  if (!target) {
    return;
  }
  const Transform& followed = target->GetTransform();
  const Vector3 focus = followed.GetPosition();
  const Vector3 goal = focus + followed.TransformDirection({offset.x, offset.y, -offset.z});
  Transform& own = GetTransform();
  own.SetPosition(Lerp(own.GetPosition(), goal, share));
  // The direction runs from the goal, not from the camera's present position, so it does not
  // depend on how far the camera lags.
  own.SetForward(Lerp(own.GetForward(), Normalized(focus - goal), share));
}

}  // namespace gannet
