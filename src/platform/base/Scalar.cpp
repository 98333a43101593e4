/*
 * Wraps numbers and angles into a range, and eases a value towards a target.
 */
#include "platform/base/Scalar.h"

namespace gannet {

float Repeat(float value, float length) {
  // The floor makes negatives wrap upwards: -30 with a length of 360 gives 330. The clamp catches
  // rounding at the ends.
  return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const float offset = current - target;
  const float drift = (velocity + omega * offset) * deltaTime;
  const float nextOffset = (offset + drift) * decay;
  // A changed sign means that the step crossed the target, so it stops there.
  if (offset * nextOffset < 0) {
    velocity = 0;
    return target;
  }
  velocity = (velocity - omega * drift) * decay;
  return target + nextOffset;
}

}  // namespace gannet
