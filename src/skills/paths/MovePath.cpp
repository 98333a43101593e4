/*
 * Supplies the default steps of a path: evaluate normalizes the seconds and asks the kind for a
 * position, and onEvlauate keeps the last position to derive the move direction.
 */
#include "skills/paths/MovePath.h"

#include "skills/model/Cloning.h"

namespace gannet::skills {

std::shared_ptr<MovePath> MovePath::clone() const {
  LogMissingClone(*this);
  return nullptr;
}

float MovePath::checkScale(Vector3, Vector3) {
  scale = Vector3::one;
  return 1;
}

Vector3 MovePath::evaluate(float time, Vector3 startPos, Vector3 forward) {
  return evaluateNormalizeTime(transformTime(time), startPos, forward);
}

void MovePath::onEvlauate(Vector3 to, Vector3 forward) {
  moveDir = lastPos == _invalid_pos ? forward : to - lastPos;
  lastPos = to;
}

// Evaluates 0.001 seconds ahead, which for a stateful kind is a real step, so `position` must
// already have been taken.
Vector3 MovePath::HeadingAt(float time, Vector3 position, Vector3 startPos, Vector3 forward) {
  return (evaluate(time + 0.001f, startPos, forward) - position).normalized();
}

float MovePath::ScaleToTrip(Vector3 start, Vector3 destination, float scaleLength) {
  // With a scaleLength of 20, a trip of 5 gives 0.25, and one of 20 or more gives 1.
  const float factor = Progress(Vector3::Distance(destination, start), scaleLength);
  scale = Vector3::one * factor;
  return factor;
}

}  // namespace gannet::skills
