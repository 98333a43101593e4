/*
 * Runs a skill's two timelines against one clock, clears them with the actors' visuals, and copies
 * the skill as a whole. The timelines refer back to their skill weakly, so a copied timeline has
 * to be tied to the copied skill.
 */
#include "skills/model/Skill.h"

#include "skills/model/Cloning.h"
#include "skills/model/Player.h"
#include "skills/timeline/SkillAction.h"

namespace gannet::skills {
namespace {

std::shared_ptr<SkillAction> CloneFor(const std::shared_ptr<Skill>& skill,
                                      const std::shared_ptr<SkillAction>& timeline) {
  const auto copy = CloneOf(timeline);
  if (copy) {
    copy->SetAffectedSkill(skill);
  }
  return copy;
}

}  // namespace

void Skill::Update(float time) {
  if (!actived) {
    return;
  }
  if (singingActions) {
    singingActions->Update(time);
  }
  if (actions) {
    // With a singing time of 1.5, a time of 1 reaches the main timeline as -0.5 and a time of 2 as
    // 0.5.
    actions->Update(time - GetSingingTime());
  }
}

void Skill::clear() {
  if (master) {
    // The caster passes this on to its target.
    master->Clear();
  }
  // The qualified call bypasses any override of `clearActions` in a subclass.
  Skill::clearActions();
}

void Skill::clearActions() {
  if (actions) {
    actions->Clear();
  }
  if (singingActions) {
    singingActions->Clear();
  }
}

std::shared_ptr<Skill> Skill::Clone() const {
  const auto copy = std::make_shared<Skill>();
  copy->skillClassify = skillClassify;
  copy->id = id;
  copy->skillName = skillName;
  copy->dynamicProperty = CloneOf(dynamicProperty);
  copy->singingActions = CloneFor(copy, singingActions);
  copy->actions = CloneFor(copy, actions);
  copy->master = CloneOf(master);
  if (copy->master) {
    // Taken from the copied caster, so that skill and caster aim at the same copied actor.
    copy->target = copy->master->target.lock();
  }
  return copy;
}

std::shared_ptr<Player> MasterOf(const std::weak_ptr<Skill>& skill) {
  const auto held = skill.lock();
  return held ? held->master : nullptr;
}

std::shared_ptr<Player> TargetOf(const std::weak_ptr<Skill>& skill) {
  const auto held = skill.lock();
  return held ? held->target : nullptr;
}

}  // namespace gannet::skills
