/*
 * Combines conditions and passes checks, resets and copies on to their members. A missing operand
 * counts as passed in AndCondition and as failed in OrCondition, so with both missing the first
 * gives true and the second false. Both stop at the operand that settles the result.
 */
#include "skills/buffs/Conditions.h"

#include "skills/model/Cloning.h"
#include "skills/model/ForEach.h"
#include "skills/schema/PropertyDescription.h"

namespace gannet::skills {

bool AndCondition::check(ISkillObject* skill, Player* target, Args /*ps*/) {
  return (!L || L->check(skill, target, {})) && (!R || R->check(skill, target, {}));
}

void AndCondition::resetState() {
  ForEach(std::array{L, R}, [](Condition& operand) { operand.resetState(); });
}

// The caller supplies the object to fill, so a derived class can pass one of its own kind.
std::shared_ptr<Condition> AndCondition::CopyTo(std::shared_ptr<AndCondition> copy) const {
  copy->L = CloneOf(L);
  copy->R = CloneOf(R);
  return copy;
}

bool OrCondition::check(ISkillObject* skill, Player* target, Args /*ps*/) {
  return (L && L->check(skill, target, {})) || (R && R->check(skill, target, {}));
}

bool ListCondition::check(ISkillObject* skill, Player* target, Args ps) {
  bool passed = true;
  // Unlike &&, &= still calls check after a member has failed, so later members see the check too.
  // An empty list passes.
  ForEach(conditions, [&](Condition& member) { passed &= member.check(skill, target, ps); });
  return passed;
}

std::shared_ptr<Condition> ListCondition::clone() const {
  const auto copy = std::make_shared<ListCondition>();
  copy->conditions = CloneOf(conditions);
  return copy;
}

void ListCondition::resetState() {
  ForEach(conditions, [](Condition& member) { member.resetState(); });
}

CustomCondition::CustomCondition()
    : dynamicProperty(PropertyDescription::CreateObject("CustomCondition")) {}

std::shared_ptr<Condition> CustomCondition::clone() const {
  const auto copy = std::make_shared<CustomCondition>();
  // Without a property to clone, the copy keeps the one its constructor created.
  if (dynamicProperty) {
    copy->dynamicProperty = dynamicProperty->Clone();
  }
  return copy;
}

}  // namespace gannet::skills
