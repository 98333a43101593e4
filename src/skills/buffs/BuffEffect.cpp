/*
 * Copies a buff part whole, then clones its material entries and drops its link to the affected
 * buff.
 */
#include "skills/buffs/BuffEffect.h"

#include "skills/model/Cloning.h"

namespace gannet::skills {

std::shared_ptr<BuffEffect> BuffEffect::Clone() const {
  const auto copy = std::make_shared<BuffEffect>(*this);
  copy->replace_List = CloneOf(replace_List);
  copy->affectedBuff.reset();
  return copy;
}

}  // namespace gannet::skills
