/*
 * Picks a skill's own actors by type number: its master, its master and then its target, or, for
 * numbers without a case such as the default 0, its target alone. No skill gives an empty list.
 */
#include "skills/areas/TargetsCollection.h"

#include "skills/model/Skill.h"

namespace gannet::skills {

Targets TargetsCollection::collectTargets(const Skill* skill, const Block* /*block*/) {
  if (!skill) {
    return {};
  }
  switch (collectType) {
    case 1:
    case 3:
    case 5:
    case 7:
      return {skill->master};
    case 4:
      return {skill->master, skill->target};
    default:
      return {skill->target};
  }
}

std::shared_ptr<Collection> TargetsCollection::clone() const {
  const auto copy = std::make_shared<TargetsCollection>();
  copy->collectType = collectType;
  copy->maxCollecteNum = maxCollecteNum;
  copy->targetCollectType = targetCollectType;
  return copy;
}

}  // namespace gannet::skills
