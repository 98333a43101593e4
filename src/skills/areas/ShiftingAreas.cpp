/*
 * Moves or resizes the shape before the targets are collected. AreaIncrease replaces the timed
 * update with a check at every step, while AreaRandom and AreaSnapshootPoint keep Area::update and
 * change only what a due check does. All three collect through CollectAt, which places the shape
 * at the spot they worked out.
 */
#include "skills/areas/ShiftingAreas.h"

#include <algorithm>
#include "platform/base/Console.h"
#include "platform/base/Numbers.h"
#include "skills/math/Quaternion.h"

namespace gannet::skills {

Targets AreaIncrease::update(const AreaStep& step) {
  if (auto* circle = dynamic_cast<CircleBlock*>(block.get())) {
    Resize(*circle, step.time);
  }
  return checkTargets({step.time, step.skill, step.position, step.forward});
}

void AreaIncrease::Resize(CircleBlock& circle, float time) {
  // Read once, as the radius changes from here on and growth must be measured from the original
  // size.
  if (startRadius == -1) {
    startRadius = circle.radius;
  }
  const float totalTime = 2 * increaseTime;
  // This range is empty unless increaseTime is positive, so the division below never meets a zero.
  if (isBack && increaseTime < time && time <= totalTime) {
    if (!std::exchange(isRevert, true)) {
      // From here startRadius holds the size at the turn. With an increaseTime of 2 and a radius
      // of 5 at the turn, time 3 gives 2.5. After time 4 the radius stays as the last step left
      // it.
      startRadius = circle.radius;
    }
    circle.radius = Mathf::Lerp(startRadius, 0, (time - increaseTime) / increaseTime);
  } else if (time <= increaseTime) {
    circle.radius =
        Mathf::Lerp(startRadius, circleMaxRadius, Mathf::InverseLerp(0, increaseTime, time));
  }
}

Targets AreaIncrease::checkTargets(const AreaStep& step) {
  if (!std::exchange(active, true)) {
    StartEffectAt(step);
  }
  return CollectAt(block.get(), step.skill, step.position, step.forward);
}

std::shared_ptr<Area> AreaIncrease::clone() const {
  const auto copy = NewLike<AreaIncrease>(Timing::Dropped);
  copy->increaseTime = increaseTime;
  copy->circleMaxRadius = circleMaxRadius;
  copy->isBack = isBack;
  return copy;
}

Targets AreaRandom::checkTargets(const AreaStep& step) {
  if (!block) {
    return {};
  }
  block->Place(step.position, step.forward);
  const Vector3 spot = block->getRandomPosition();
  StartEffect(spot, step.forward);
  Console::LogWarning("checkTargets at: " + FormatGeneral(step.time));
  return CollectAt(finalArea.get(), step.skill, spot, step.forward);
}

void AreaSnapshootPoint::reset() {
  Area::reset();
  mLastPointTime = 0;
}

Targets AreaSnapshootPoint::checkTargets(const AreaStep& step) {
  // Look up the point before mLastPointTime moves, or the window between the two times would be
  // empty. The time moves on even when no point is found.
  const SnapshootPoint* point = CheckPoint(step.time);
  mLastPointTime = step.time;
  if (!point) {
    return {};
  }
  const Vector3 centre = Anchor{step.position, step.forward}.At(point->offset);
  const Vector3 direction = Quaternion::Euler(point->rot) * step.forward;
  const auto shape = point->block;
  StartEffect(centre, direction);
  return CollectAt(shape.get(), step.skill, centre, direction);
}

std::shared_ptr<Area> AreaSnapshootPoint::clone() const {
  const auto copy = NewLike<AreaSnapshootPoint>(Timing::Copied, EffectCopy::Cloned);
  copy->owner = owner;
  for (const SnapshootPoint& point : snapshootPoints) {
    copy->snapshootPoints.push_back(point.clone());
  }
  return copy;
}

const SnapshootPoint* AreaSnapshootPoint::CheckPoint(float time) const {
  // Takes the first match in list order, which is the earliest only if the list is sorted by time.
  // The pointer returned is valid until snapshootPoints changes.
  const auto found = std::ranges::find_if(snapshootPoints, [&](const SnapshootPoint& point) {
    return mLastPointTime < point.time && point.time < time;
  });
  return found == snapshootPoints.end() ? nullptr : &*found;
}

}  // namespace gannet::skills
