/*
 * Decides at each step whether an area looks for targets now, and collects them. Area::update asks
 * IsDue and, when the time has come, calls the virtual checkTargets, which starts the effect and
 * hands the placed shape to the collection. IsDue remembers earlier steps in lastTime and actived,
 * so its answer depends on them.
 */
#include "skills/areas/Area.h"

#include "skills/effects/Effect.h"
#include "skills/model/Cloning.h"
#include "skills/model/Intervals.h"

namespace gannet::skills {

std::shared_ptr<Area> Area::clone() const {
  LogMissingClone(*this);
  return nullptr;
}

Targets Area::checkTargets(const AreaStep& step) {
  StartEffectAt(step);
  return CollectAt(block.get(), step.skill, step.position, step.forward);
}

Targets Area::update(const AreaStep& step) {
  return IsDue(step.time) ? checkTargets({step.time, step.skill, step.position, step.forward})
                          : Targets();
}

bool Area::IsDue(float time) {
  if (duration == 0) {
    return !std::exchange(actived, true);
  }
  // A step past the end still gets through while lastTime is not past it too, so a frame that
  // jumps over the end can check.
  if (time < 0 || (time > duration && lastTime > duration)) {
    lastTime = time;
    return false;
  }
  if (duration < 0) {
    return false;
  }
  if (interval <= 0) {
    // True only for the step that reaches the end: with a duration of 2, a step at 1.9 gives false
    // and the next at 2.1 gives true.
    return std::exchange(lastTime, time) < duration && time >= duration;
  }
  if (!CrossesInterval(lastTime, time, interval)) {
    return false;
  }
  lastTime = time;
  return true;
}

Targets Area::CollectAt(Block* shape, const Skill* skill, Vector3 position, Vector3 forward) const {
  if (shape) {
    shape->Place(position, forward);
  }
  return targetsCollection ? targetsCollection->collectTargets(skill, shape) : Targets();
}

void Area::StartEffect(Vector3 position, Vector3 forward) const {
  if (effect) {
    SkillTools::Start<InstanceEffectObject>(*effect, position, forward);
  }
}

void Area::CopyTo(Area& copy, Timing timing, EffectCopy effectCopy) const {
  // Without a collection to clone, the copy keeps the default one it was made with.
  if (targetsCollection) {
    copy.targetsCollection = CloneOf(targetsCollection);
  }
  copy.block = CloneOf(block);
  if (timing == Timing::Copied) {
    copy.duration = duration;
    copy.interval = interval;
  }
  copy.effect = effectCopy == EffectCopy::Shared ? effect : CloneOf(effect);
  copy.rotEffect = effectCopy == EffectCopy::Shared && rotEffect;
}

Preset_collect Preset_collect::clone() const {
  return {CloneOf(area), except_target, startSide};
}

}  // namespace gannet::skills
