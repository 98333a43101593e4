/*
 * Sorts timeline keyframes, and turns the moving playback time into calls of `action` and `stop`.
 * `update` compares the new time with `lastTime`, so one keyframe follows one clock, in either
 * direction.
 */
#include "skills/timeline/SkillKeyframe.h"

#include "platform/base/Numbers.h"
#include "platform/types/Type.h"
#include "skills/model/Skill.h"

namespace gannet::skills {

int SkillKeyframe::Sorter(const SkillKeyframe* a, const SkillKeyframe* b) {
  if (!a || !b) {
    return a ? 1 : -1;
  }
  const auto key = [](const SkillKeyframe& frame) {
    // A NaN time gives false here and sorts before the numbers of its kind; two NaNs tie.
    return std::tuple(frame.GetType(), !std::isnan(frame.fireTime), frame.fireTime);
  };
  return (key(*a) > key(*b)) - (key(*a) < key(*b));
}

std::string SkillKeyframe::getDisplayDescription() const {
  return "time:" + FormatGeneral(fireTime) + GetClass().name;
}

void SkillKeyframe::update(float time) {
  const bool hasEnd = duration > 0;
  // With a duration of 2, the times 0.1, 2.5, 1.8 and 0 after a `clear` give action, stop, action,
  // stop.
  if (time > 0 && lastTime <= 0) {
    action();
  } else if (lastTime > 0 && (time <= 0 || (hasEnd && lastTime <= duration && duration < time))) {
    stop();
  } else if (hasEnd && time <= duration && duration < lastTime) {
    action();
  }
  lastTime = time;
}

std::shared_ptr<Player> SkillKeyframe::Caster() const {
  return MasterOf(affectedSkill);
}

std::string SkillKeyframe::Labelled(std::string_view label) const {
  return fmt::format("({}){}", FormatFixed(fireTime, 3), label);
}

}  // namespace gannet::skills
