/*
 * Copies the summoning keyframes, so that a copy can be edited apart from its source.
 */
#include "skills/keyframes/DataActions.h"

#include "skills/buffs/Conditions.h"
#include "skills/model/Cloning.h"
#include "skills/providers/Collection.h"

namespace gannet::skills {

std::shared_ptr<SkillKeyframe> CallMonster::clone() const {
  const auto copy = NewWithSpan<CallMonster>();
  copy->conditions = CloneOf(conditions);
  copy->positionCollection = CloneOf(positionCollection);
  copy->directionCollection = CloneOf(directionCollection);
  copy->radius = radius;
  // The list holds its records by value, so plain assignment copies them; the members held by
  // pointer need CloneOf().
  copy->monsters = monsters;
  return copy;
}

std::shared_ptr<SkillKeyframe> CallPuppet::clone() const {
  const auto copy = NewInSameSkill<CallPuppet>();
  copy->conditions = CloneOf(conditions);
  copy->positionCollection = CloneOf(positionCollection);
  copy->monsterId = monsterId;
  copy->unique_type = unique_type;
  copy->time = time;
  return copy;
}

}  // namespace gannet::skills
