/*
 * Applies skill effects to a target from the top down and copies them in the same shape. A set
 * hands the target to its effects, and each effect asks its condition before it hands the target
 * on to its entries. Nothing here reads isCheckMiss; the set only carries it into its copies.
 */
#include "skills/buffs/SkillEffect.h"

#include "skills/buffs/Buff.h"
#include "skills/buffs/Conditions.h"
#include "skills/effects/Sound.h"
#include "skills/model/Cloning.h"
#include "skills/model/ForEach.h"

namespace gannet::skills {

std::shared_ptr<SkillEffectTypeObject> SkillEffectTypeObject::clone() const {
  return CopyTo(std::make_shared<SkillEffectTypeObject>());
}

std::shared_ptr<SkillEffectTypeObject> SkillEffectTypeObject::CopyTo(
    std::shared_ptr<SkillEffectTypeObject> copy) const {
  copy->dynamicProperty = CloneOf(dynamicProperty);
  copy->effect_id = effect_id;
  copy->effect = CloneOf(effect);
  copy->sound = CloneOf(sound);
  copy->buff = buff;
  if (buff) {
    ++buff->refCount;
  }
  return copy;
}

void SkillEffect::active(Skill* skill, Player* target) {
  // Without conditions the entries always apply. The check runs once for all of them, ahead of the
  // first.
  if (!conditions || conditions->check(skill, target, {})) {
    ForEach(effects, [&](SkillEffectTypeObject& entry) { entry.active(skill, target); });
  }
}

std::shared_ptr<SkillEffect> SkillEffect::clone() const {
  const auto copy = std::make_shared<SkillEffect>();
  copy->conditions = CloneOf(conditions);
  copy->effects = CloneOf(effects);
  return copy;
}

void SkillEffectSet::active(Skill* skill, Player* target) {
  ForEach(effects, [&](SkillEffect& effect) { effect.active(skill, target); });
}

std::shared_ptr<SkillEffectSet> SkillEffectSet::clone() const {
  const auto copy = std::make_shared<SkillEffectSet>();
  copy->isCheckMiss = isCheckMiss;
  copy->effects = CloneOf(effects);
  return copy;
}

}  // namespace gannet::skills
