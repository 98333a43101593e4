#include "platform/base/Scalar.h"

namespace gannet {

bool Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return a == b || std::abs(a - b) < tolerance;
}

float Repeat(float value, float length) {
  return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target
                                               : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const float offset = current - target;
  const float drift = (velocity + omega * offset) * deltaTime;
  const float nextOffset = (offset + drift) * decay;
  if (offset * nextOffset < 0) {
    velocity = 0;
    return target;
  }
  velocity = (velocity - omega * drift) * decay;
  return target + nextOffset;
}

}  // namespace gannet
