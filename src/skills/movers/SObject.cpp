/*
 * Asks the position provider and then the direction provider, handing them null once the skill is
 * gone; without a provider, its vector keeps the last value.
 */
#include "skills/movers/SObject.h"

#include "skills/providers/Collection.h"

namespace gannet::skills {

void SObject::AskProviders(const SObject* directionAsker) {
  const auto skill = affectedSkill.lock();
  if (positionCollection) {
    startPosition = positionCollection->collection(skill.get(), this);
  }
  if (directionCollection) {
    startForward = directionCollection->collection(skill.get(), directionAsker);
  }
}

}  // namespace gannet::skills
