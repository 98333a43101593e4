/*
 * Checks areas against the movement of their skill object instead of a timer. SweptArea turns the
 * stretch between two steps into a rectangle, while PathEndArea remembers whether the path was at
 * its end and reacts only to the change. Both need the step's sObject and its path.
 */
#include "skills/areas/PathAreas.h"

#include "skills/model/Cloning.h"
#include "skills/movers/SObject.h"
#include "skills/paths/MovePath.h"

namespace gannet::skills {

Targets SweptArea::checkTargets(const AreaStep& step) {
  if (!step.sObject || !step.sObject->path) {
    return {};
  }
  // A reference, so that a rectangle made here stays in the member for later steps.
  std::shared_ptr<Block>& shape = SweptShape();
  if (!shape) {
    shape = std::make_shared<RectBlock>();
  }
  auto* rectangle = dynamic_cast<RectBlock*>(shape.get());
  if (!rectangle) {
    throw InvalidCastException("an area that sweeps its path needs a RectBlock");
  }
  const Vector3 from = lastPosition.value_or(step.sObject->startPosition);
  const Vector3 delta = step.position - from;
  lastPosition = step.position;
  // Moving from (0, 0, 0) to (0, 0, 4) gives a halfHeight of 2 and a centre at (0, 0, 2).
  rectangle->halfHeight = delta.magnitude() * 0.5f;
  rectangle->halfWidth = blockWidth * 0.5f;
  return CollectAt(rectangle, step.skill, from + delta / 2, delta.normalized());
}

std::shared_ptr<Area> AreaPathBlockAndTimeBlock::clone() const {
  const auto copy = NewWithWidth<AreaPathBlockAndTimeBlock>(Timing::Copied);
  if (targetsPathCollection) {
    copy->targetsPathCollection = CloneOf(targetsPathCollection);
  }
  return copy;
}

Targets PathEndArea::checkTargets(const AreaStep& step) {
  if (!step.sObject || !step.sObject->path) {
    return {};
  }
  // If MoveEnd gives false, true, true, false, true, the second and fifth steps check.
  const bool wasAtEnd = std::exchange(active, step.sObject->path->MoveEnd(step.time));
  return active && !wasAtEnd ? Area::checkTargets(step) : Targets();
}

}  // namespace gannet::skills
