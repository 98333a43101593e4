/*
 * Flies a homing path step by step, with `cachePos` and `pretime` carrying the flight from one
 * call to the next. evaluate picks the leg, evaluateNormalizeTime derives the time step, fly turns
 * and advances, and Arrive either starts the way home or ends the flight. The position therefore
 * depends on the calls made so far, including the look-ahead of HeadingAt.
 */
#include "skills/paths/TraceGhostPath.h"

#include "platform/base/Random.h"

namespace gannet::skills {

Vector3 TraceGhostPath::evaluate(float time, Vector3 startPos, Vector3 destination) {
  cachePos = isBack ? evaluateNormalizeTime(time, pingEndPos, startPos)
                    : evaluateNormalizeTime(time, startPos, destination);
  return cachePos;
}

Vector3 TraceGhostPath::evaluateNormalizeTime(float time, Vector3 startPos, Vector3 destination) {
  const float previous = pretime;
  pretime = time;
  // The first call has no earlier time to measure from, so it launches and takes a token step,
  // whatever `time` is.
  if (previous < 0) {
    Launch(startPos, (destination - startPos).normalized());
    return fly(destination, startPos, 0.001f);
  }
  return fly(destination, cachePos, time - previous);
}

std::shared_ptr<MovePath> TraceGhostPath::clone() const {
  auto copy = NewWithDuration<TraceGhostPath>();
  copy->needBack = needBack;
  copy->targetFollow = targetFollow;
  copy->waitTime = waitTime;
  copy->turnSpeed = turnSpeed;
  copy->speed = speed;
  copy->lerptime = lerptime;
  copy->isEnd = isEnd;
  copy->isBack = isBack;
  return copy;
}

Vector3 TraceGhostPath::fly(Vector3 destination, Vector3 current, float dt) {
  const float distance = Vector3::Distance(destination, current);
  // Lands exactly on a destination within reach of this step: at speed 10, a dt of 0.02 reaches
  // 0.2 units.
  if (distance <= speed * dt) {
    return Arrive(destination);
  }
  // A step back in time can start exactly on the destination, where the nearness has no bound.
  const float nearness = distance > 0 ? Mathf::Max(1 / distance, 1.0f) : 1;
  if (lerptime < 1) {
    // Tightens the turn faster within one unit. With turnSpeed 0.1 and dt 0.02, a far step adds
    // 0.002, but at a distance of 0.25 it adds 0.008.
    lerptime = Mathf::Min(lerptime + nearness * turnSpeed * dt, 1.0f);
  }
  const Vector3 direction = (destination - current).normalized();
  forward = nearness > 1 ? Vector3::Lerp(forward, direction, lerptime)
                         : Vector3::Slerp(forward, direction, lerptime);

  const Vector3 next = current + forward * speed * dt;
  // Counts only once the heading fully follows the destination, since a flight that is still
  // turning may have it behind. A dot product of zero also counts, which covers landing right on
  // it.
  const bool passed =
      lerptime == 1 && !(Vector3::Dot((destination - next).normalized(), forward) > 0);
  return passed ? Arrive(destination) : next;
}

bool TraceGhostPath::NextTarget(Vector3 position) {
  // Starting from zero again makes the new leg turn gradually, as the first one did.
  lerptime = 0;
  Launch(position, forward);
  return true;
}

void TraceGhostPath::Launch(Vector3 position, Vector3 direction) {
  // The lift is added to a vector of length `speed`, so for a level direction at speed 10, a lift
  // of 10 climbs at 45 degrees.
  const Vector3 aim = position + direction * speed + Vector3(0, Random::Range(2.0f, 30.0f), 0);
  forward = (aim - position).normalized();
}

Vector3 TraceGhostPath::Arrive(Vector3 destination) {
  if (!needBack || isBack) {
    isEnd = true;
  } else {
    pingEndPos = destination;
    isBack = true;
    NextTarget(destination);
  }
  return destination;
}

}  // namespace gannet::skills
