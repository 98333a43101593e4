#pragma once

#include "skills/model/Skill.h"

namespace gannet::skills {

class Buff;
class Condition;
class Effect;
class Sound;
class TargetsCollection;

// One thing that a skill does to a target. What that is, is left to a host's `active`.
class SkillEffectTypeObject : public BaseDynamicProperty {
public:
  // For the host.
  static inline std::vector<std::shared_ptr<SkillEffectTypeObject>> skill_effect_list;

  SkillEffectTypeObject() : SkillEffectTypeObject("SkillEffectTypeObject") {}

  virtual void active(Skill* /*skill*/, Player* /*target*/) {}
  // The copy shares the buff, whose `refCount` goes up.
  virtual std::shared_ptr<SkillEffectTypeObject> clone() const;

  int64_t effect_id = 0;
  std::shared_ptr<Buff> buff;
  std::shared_ptr<Effect> effect;
  std::shared_ptr<TargetsCollection> targetsCollection;
  int refCount = 0;
  std::shared_ptr<Sound> sound;

protected:
  // A subclass may give its own name, and so have a schema of its own.
  explicit SkillEffectTypeObject(std::string_view className) : BaseDynamicProperty(className) {}

  // For the `clone` of a subclass.
  std::shared_ptr<SkillEffectTypeObject> CopyTo(std::shared_ptr<SkillEffectTypeObject> copy) const;
};

// Entries that apply together when a condition passes. It owns both.
class SkillEffect : public Bindable {
public:
  virtual void active(Skill* skill, Player* target);
  std::shared_ptr<SkillEffect> clone() const;

  std::shared_ptr<Condition> conditions;
  std::vector<std::shared_ptr<SkillEffectTypeObject>> effects;
};

// The skill effects that a skill object applies to each target that it hits.
class SkillEffectSet : public Bindable {
public:
  virtual void active(Skill* skill, Player* target);
  std::shared_ptr<SkillEffectSet> clone() const;

  std::vector<std::shared_ptr<SkillEffect>> effects;
  bool isCheckMiss = true;
};

}  // namespace gannet::skills
