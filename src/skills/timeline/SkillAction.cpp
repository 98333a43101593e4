/*
 * Keeps a list of keyframes, steps them with times relative to their start, and tracks the total
 * duration. Adding or removing a keyframe goes through OnKeysChanged, which sorts on request and
 * then recomputes the duration. Keyframes refer back to their timeline and skill, so these links
 * are set on adding and copying.
 */
#include "skills/timeline/SkillAction.h"

#include <algorithm>
#include "skills/model/Cloning.h"
#include "skills/model/ForEach.h"

namespace gannet::skills {

void SkillAction::Update(float time) {
  // A keyframe that is added meanwhile waits for the next step.
  const size_t count = internalKeyframes.size();
  // The size is checked again on each round because an update may remove keyframes.
  for (size_t i = 0; i < count && i < internalKeyframes.size(); ++i) {
    // Holding a copy of the pointer keeps the keyframe alive even if its update removes it from
    // the list.
    if (const auto keyframe = internalKeyframes[i]) {
      // Negative before the keyframe is due: at time 1.0 one that fires at 1.5 receives -0.5.
      keyframe->update(time - keyframe->fireTime);
    }
  }
  updateDuration();
}

void SkillAction::Clear() {
  ForEach(internalKeyframes, [](SkillKeyframe& keyframe) { keyframe.clear(); });
}

void SkillAction::AddKey(std::shared_ptr<SkillKeyframe> action, bool sort) {
  if (!action) {
    return;
  }
  action->affectedSkill = affectedSkill;
  action->parent = Share(this);
  internalKeyframes.push_back(std::move(action));
  OnKeysChanged(sort);
}

void SkillAction::RemoveKey(std::shared_ptr<SkillKeyframe> action, bool sort) {
  if (const auto place = std::ranges::find(internalKeyframes, action);
      place != internalKeyframes.end()) {
    internalKeyframes.erase(place);
  }
  if (action) {
    action->parent.reset();
  }
  OnKeysChanged(sort);
}

void SkillAction::RemoveKey(int index, bool sort) {
  // An index out of range changes nothing, not even the order.
  if (InRange(internalKeyframes, index)) {
    internalKeyframes.erase(internalKeyframes.begin() + index);
    OnKeysChanged(sort);
  }
}

void SkillAction::Sort() {
  // Stable, so keyframes that compare equal keep the order in which they were added.
  std::ranges::stable_sort(internalKeyframes, [](const auto& a, const auto& b) {
    return b && SkillKeyframe::Sorter(a.get(), b.get()) < 0;
  });
}

void SkillAction::updateDuration() {
  // Starts from zero so that removals can shorten it. A keyframe at 1.5 lasting 2 gives 3.5.
  duration = 0;
  ForEach(internalKeyframes, [this](const SkillKeyframe& keyframe) {
    duration = std::max(duration, keyframe.fireTime + keyframe.duration);
  });
}

void SkillAction::SetAffectedSkill(const std::shared_ptr<Skill>& skill) {
  affectedSkill = skill;
  ForEach(internalKeyframes, [&](SkillKeyframe& keyframe) { keyframe.affectedSkill = skill; });
}

std::shared_ptr<SkillAction> SkillAction::CopyTo(std::shared_ptr<SkillAction> copy) const {
  copy->duration = duration;
  copy->internalKeyframes = CloneOf(internalKeyframes);
  // Cloned keyframes must point to the new timeline and not to the one they came from.
  ForEach(copy->internalKeyframes, [&](SkillKeyframe& keyframe) { keyframe.parent = copy; });
  return copy;
}

void SkillAction::OnKeysChanged(bool sort) {
  if (sort) {
    Sort();
  }
  updateDuration();
}

}  // namespace gannet::skills
