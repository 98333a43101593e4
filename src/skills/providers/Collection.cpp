/*
 * Builds anchors from an actor, or from the skill's target point when there is none; At turns an
 * offset into the facing, so its z runs ahead.
 */
#include "skills/providers/Collection.h"

#include "skills/math/Quaternion.h"
#include "skills/model/Player.h"
#include "skills/model/Skill.h"

namespace gannet::skills {

Anchor Anchor::Of(const Player& actor) {
  return {actor.GetPosition(), actor.GetForward()};
}

Anchor Anchor::Of(const Player* actor, const Skill& skill) {
  return actor ? Of(*actor) : Anchor{skill.targetPosition, skill.targetDir};
}

Vector3 Anchor::At(Vector3 offset) const {
  return position + Quaternion::LookRotation(facing) * offset;
}

}  // namespace gannet::skills
