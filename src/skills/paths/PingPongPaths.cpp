/*
 * Moves a path out, holds it at the turn and brings it home. transformTime flips `isBack` and
 * keeps the last evaluated position as the turning point; from then on evaluate uses that point as
 * the start of the leg and asks WayBack for the second vector.
 */
#include "skills/paths/PingPongPaths.h"

#include <utility>

namespace gannet::skills {

float PingPongPath::transformTime(float time) {
  if (TravelTime() == 0) {
    return 1;
  }
  if (isBack) {
    // With a travel time of 4 and a wait of 1, the way back starts at 3 seconds. At 4 seconds this
    // gives 1 / 4 = 0.25, which evaluate doubles to 0.5, half way home.
    return Mathf::Min(TimeOnWayBack(time) / TravelTime(), 0.5f);
  }
  const float progress = Progress(time, TravelTime());
  if (progress > 0.5f) {
    isBack = true;
    targetMoveToPath = targetFollow;
    pingEndPos = cachePos;
  }
  return Mathf::Min(progress, 0.5f);
}

Vector3 PingPongPath::evaluate(float time, Vector3 startPos, Vector3 forward) {
  if (TravelTime() == 0) {
    return startPos;
  }
  if (isBack) {
    // Holds the last position until the wait is over.
    if (TimeOnWayBack(time) <= 0) {
      return cachePos;
    }
    forward = WayBack(pingEndPos, startPos);
    startPos = pingEndPos;
  }
  cachePos = evaluateNormalizeTime(2 * transformTime(time), startPos, forward);
  // A path that turns at its very first step has no earlier position to come back from.
  if (!std::exchange(mEvaluated, true) && isBack) {
    pingEndPos = cachePos;
  }
  return cachePos;
}

Vector3 PingPongLinePath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) {
  return startPos + forward * maxLength * t;
}

std::shared_ptr<MovePath> PingPongLinePath::clone() const {
  auto copy = NewWithTurn<PingPongLinePath>();
  copy->maxLength = maxLength;
  return copy;
}

Vector3 TracePingPongPath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 destination) {
  return Vector3::LerpUnclamped(startPos, destination, t);
}

std::shared_ptr<MovePath> TracePingPongPath::clone() const {
  auto copy = NewWithTurn<TracePingPongPath>();
  copy->scaleLength = scaleLength;
  return copy;
}

}  // namespace gannet::skills
