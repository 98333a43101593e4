/*
 * Computes positions for paths that leave a start point along a direction. MovePath::evaluate
 * turns seconds into a clamped 0 to 1 and hands it to evaluateNormalizeTime, so a path past its
 * duration rests at its end, and one with zero duration is there at once. The clones take the
 * configuration only.
 */
#include "skills/paths/DirectionPaths.h"

#include "skills/math/Quaternion.h"

namespace gannet::skills {

Vector3 LinePath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) {
  return startPos + forward * maxLength * t;
}

std::shared_ptr<MovePath> LinePath::clone() const {
  auto copy = NewWithDuration<LinePath>();
  copy->maxLength = maxLength;
  return copy;
}

// With a maxLength of 10 and a power of 2, half the duration gives 0.25 of the way, or 2.5 units.
Vector3 PowerLinePath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) {
  return startPos + forward * maxLength * Mathf::Pow(t, power);
}

std::shared_ptr<MovePath> PowerLinePath::clone() const {
  auto copy = NewWithDuration<PowerLinePath>();
  copy->maxLength = maxLength;
  copy->power = power;
  return copy;
}

// The length is speed times duration: at speed 2 for 3 seconds it is 6 units, so t = 0.5 lies 3
// units out.
Vector3 SpeedLinePath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) {
  return startPos + forward * speed * duration * t;
}

std::shared_ptr<MovePath> SpeedLinePath::clone() const {
  auto copy = NewWithDuration<SpeedLinePath>();
  copy->speed = speed;
  copy->reBound = reBound;
  return copy;
}

Vector3 CirclePath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) {
  return startPos + RadialDirection(t, forward) * radius;
}

std::shared_ptr<MovePath> CirclePath::clone() const {
  auto copy = NewWithDuration<CirclePath>();
  CopyArcTo(*copy);
  return copy;
}

// Turns `forward` about the vertical axis. If it already points along the world's forward axis, a
// startAngle of 30 and a pastAngle of 180 give 0 + 30 + 90 = 120 degrees at t = 0.5.
Vector3 CirclePath::RadialDirection(float t, Vector3 forward) const {
  const float angle = Vector3::Angle(forward, Vector3::forward) + startAngle + pastAngle * t;
  return Quaternion::Euler(0, angle, 0) * forward;
}

void CirclePath::CopyArcTo(CirclePath& copy) const {
  copy.radius = radius;
  copy.startAngle = startAngle;
  copy.pastAngle = pastAngle;
}

// With radius 2, radiusIncrease 4 and radiusIncreaseTime 0.5, the radius is 4 at t = 0.25 and
// stays 6 from t = 0.5 on.
Vector3 SpiralPath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) {
  return startPos +
         RadialDirection(t, forward) * (radius + radiusIncrease * Progress(t, radiusIncreaseTime));
}

std::shared_ptr<MovePath> SpiralPath::clone() const {
  auto copy = NewWithDuration<SpiralPath>();
  CopyArcTo(*copy);
  copy->radiusIncrease = radiusIncrease;
  copy->radiusIncreaseTime = radiusIncreaseTime;
  return copy;
}

Vector3 CurvePath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) {
  if (!curve) {
    return startPos;
  }
  // The scale applies after the rotation, so it acts along the world axes and not the curve's own.
  return startPos + Vector3::Scale(Quaternion::LookRotation(forward) * curve->Evaluate(t), scale);
}

std::shared_ptr<MovePath> CurvePath::clone() const {
  auto copy = NewWithDuration<CurvePath>();
  // A null curve is copied as null, replacing the default curve that a new path starts with.
  copy->curve = curve ? curve->Clone() : nullptr;
  return copy;
}

Vector3 InterpolatingPath::evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) {
  if (!liner) {
    return startPos;
  }
  return startPos + Quaternion::LookRotation(forward) * liner->evaluate(transformTime(t));
}

// Searches from the back with a strict comparison: for points at 0, 1 and 2, time 1 finds the
// point at 0, and time 0 finds none. The pointer holds only until the list changes.
const SnapshootPointPath::SnapshootPoint* SnapshootPointPath::CheckPoint(float time) const {
  const auto found = std::find_if(snapshootPoints.rbegin(), snapshootPoints.rend(),
                                  [time](const SnapshootPoint& point) { return point.t < time; });
  return found == snapshootPoints.rend() ? nullptr : &*found;
}

}  // namespace gannet::skills
