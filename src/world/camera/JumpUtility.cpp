/*
 * Builds tweens that move a scene object and returns each one to the caller. The two position
 * moves take a speed and derive their duration from the distance, while the two jumps take a
 * duration and pass their arguments straight on. The view offset uses the object's forward
 * direction at the moment of the call.
 */
#include "world/camera/JumpUtility.h"

#include "platform/anim/tween/Tweens.h"
#include "platform/scene/Transform.h"

namespace gannet {

TweenPtr JumpUtility::DoTweenPositionCurve(GameObject& object, float speed, float view_dis,
                                           std::vector<Vector3>& points) {
  Transform& transform = object.GetTransform();
  const Vector3 back = transform.GetForward() * view_dis;
  float length = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    // Passing the same vector to a second call shifts its points again.
    points[i] -= back;
    // The stretch from the object to the first point is not counted. Points at 0, 3 and 7 on one
    // axis give 7, so speed 2 takes 3.5 seconds.
    length += i == 0 ? 0 : Distance(points[i - 1], points[i]);
  }
  TweenPtr tween = Tweens::Path(transform, points, DivideOrZero(length, speed));
  tween->SetEase(Ease::InOutSine);
  return tween;
}

TweenPtr JumpUtility::DoTweenPosition(GameObject& object, float speed, float x, float y, float z,
                                      float delay, float dis) {
  Transform& transform = object.GetTransform();
  const Vector3 target = Vector3(x, y, z) - transform.GetForward() * dis;
  const float duration = DivideOrZero(Distance(transform.GetPosition(), target), speed);
  TweenPtr tween = Tweens::Move(transform, target, duration);
  tween->SetEase(Ease::InOutQuad).SetDelay(delay);
  return tween;
}

TweenPtr JumpUtility::DoTweenJump(GameObject& object, Vector3 endValue, float jumpPower,
                                  int numJumps, float duration, bool snapping) {
  return Tweens::Jump(object.GetTransform(), endValue, jumpPower, numJumps, duration, snapping);
}

TweenPtr JumpUtility::DoTweenLocalJump(GameObject& object, Vector3 endValue, float jumpPower,
                                       int numJumps, float duration, bool snapping) {
  return Tweens::LocalJump(object.GetTransform(), endValue, jumpPower, numJumps, duration,
                           snapping);
}

}  // namespace gannet
