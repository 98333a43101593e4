#pragma once

#include "platform/base/Guid.h"
#include "skills/math/Vector.h"
#include "skills/schema/DynamicProperty.h"

namespace gannet::skills {

class MoveSObject;
class Player;
class SkillAction;

enum class SkillObjectType { Skill, Buff };

// What a condition can be asked about.
class ISkillObject {
public:
  virtual SkillObjectType typeObject() const = 0;

protected:
  ~ISkillObject() = default;
};

// One skill under preview: its actors and its two timelines, which it owns. The host owns the
// skill, and everything below it refers back to it weakly.
class Skill : public BaseDynamicProperty, public ISkillObject {
public:
  Skill() : Skill("Skill") {}

  SkillObjectType typeObject() const override { return SkillObjectType::Skill; }

  // `time` is in seconds since the preview started. The main timeline runs behind by the singing
  // time.
  virtual void Update(float time);
  // Clears the actors' visuals too.
  virtual void clear();
  virtual void clearActions();

  // A skill of its own with copies of the properties, the timelines and the caster.
  std::shared_ptr<Skill> Clone() const;

  // Both come from the schema, through which alone they are set.
  float GetSingingTime() const { return PropertyValue<float>(CommonPropertyName::SINGING_TIME); }
  int GetSkillType() const { return PropertyValue<int>(CommonPropertyName::SKILL_TYPE); }

  std::string gUid = NewGuid();
  std::string skillClassify;
  int id = 0;
  std::string skillName;
  std::shared_ptr<SkillAction> singingActions;
  std::string guidance_ms;
  std::shared_ptr<SkillAction> actions;

  std::shared_ptr<Player> master;
  std::shared_ptr<Player> target;
  std::shared_ptr<Player> srcMaster;
  std::shared_ptr<Player> srcTarget;
  // Where a skill without a target actor is aimed.
  Vector3 targetPosition;
  Vector3 targetDir;
  std::vector<std::shared_ptr<Player>> preset_target_list;
  std::vector<std::shared_ptr<Player>> collectedTargets;
  std::vector<Vector3> targetPath;

  bool actived = true;
  int64_t skill_effect_max_index = 0;
  int64_t skill_sound_max_index = 0;
  // Left by one skill object for the providers of a later one.
  Vector3 cachePos;
  // The skill object that was enabled last.
  std::weak_ptr<MoveSObject> sObject;

protected:
  // A subclass gives its own name, and so has a schema of its own.
  explicit Skill(std::string_view className) : BaseDynamicProperty(className) {}
};

// Null without the skill or the actor.
std::shared_ptr<Player> MasterOf(const std::weak_ptr<Skill>& skill);
std::shared_ptr<Player> TargetOf(const std::weak_ptr<Skill>& skill);

}  // namespace gannet::skills
