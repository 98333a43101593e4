/*
 * Computes positions between a start and a destination that are passed anew on each call, so a
 * moving destination shifts the path at once. checkScale has to run first: it sets the scale that
 * shortens the scaled kinds, and the start and travel time of the fixed-speed kind.
 */
#include "skills/paths/TracePaths.h"

#include "skills/math/Quaternion.h"

namespace gannet::skills {

Vector3 TracePath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 destination) {
  return Vector3::LerpUnclamped(startPos, destination, t);
}

Vector3 PowerTracePath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 destination) {
  return Vector3::LerpUnclamped(startPos, destination, Mathf::Pow(t, power));
}

std::shared_ptr<MovePath> PowerTracePath::clone() const {
  auto copy = NewWithTiming<PowerTracePath>();
  copy->power = power;
  return copy;
}

TraceCurvePath::TraceCurvePath() : AxisCurves(0) {
  SetCurvesRealtime(true);
}

Vector3 TraceCurvePath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 destination) {
  const Vector3 trip = destination - startPos;
  // The curves get the scale before Evaluate reads them, and their offset is then turned into the
  // frame of the trip.
  modifyScale(scale);
  return startPos + trip * t + Quaternion::LookRotation(trip) * AxisCurves::Evaluate(t);
}

std::shared_ptr<MovePath> TraceCurvePath::clone() const {
  auto copy = NewWithTiming<TraceCurvePath>();
  copy->CloneCurvesFrom(*this);
  return copy;
}

Vector3 FindingPath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 destination) {
  return Vector3::LerpUnclamped(startPos, destination, t);
}

float SpeedLineTracePath::checkScale(Vector3 start, Vector3 destination) {
  sPos = start;
  // A distance of 6 at speed 2 takes 3 seconds. Zero speed gives no travel time, so the path is
  // over at once, at its start.
  moveTime = speed == 0 ? 0 : Vector3::Distance(destination, start) / speed;
  return MovePath::checkScale(start, destination);
}

Vector3 SpeedLineTracePath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 destination) {
  // A destination that moves turns the line but does not lengthen it, because `moveTime` stays as
  // measured.
  return sPos + (destination - startPos).normalized() * speed * t * moveTime;
}

std::shared_ptr<MovePath> SpeedLineTracePath::clone() const {
  // The recorded start and travel time stay behind, so the copy needs its own checkScale.
  auto copy = NewWithDuration<SpeedLineTracePath>();
  copy->speed = speed;
  return copy;
}

}  // namespace gannet::skills
