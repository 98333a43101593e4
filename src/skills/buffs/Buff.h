#pragma once

#include "skills/buffs/BuffEffect.h"
#include "skills/effects/Effect.h"
#include "skills/model/Skill.h"

namespace gannet::skills {

class Condition;

// A timed state on an actor, with visuals and parts. The skill effects that name it share it, and
// an InstanceBuff runs a copy.
class Buff : public Bindable, public ISkillObject {
public:
  // For the host.
  static inline std::vector<std::shared_ptr<Buff>> buffList;

  SkillObjectType typeObject() const override { return SkillObjectType::Buff; }

  void play();
  void stop();
  void activeBuff(float time, Skill* skill, Vector3 position, Vector3 forward);
  // `time` is in seconds since `play`. The first step activates the buff, and so does every
  // interval.
  void Update(float time);
  // A buff of its own that nobody wears, with the same parts.
  std::shared_ptr<Buff> Clone() const;

  std::string gUid = NewGuid();
  std::string skillClassify;
  int64_t buff_effect_max_index = 0;
  // How many skill effects name it.
  int refCount = 1;
  std::shared_ptr<Player> target;
  std::weak_ptr<Skill> fromSkill;

  int64_t id = 0;
  std::string name;
  std::string desc;
  std::string icon;
  EffectList effects;
  int keep_type = 0;
  int terminate_type = 0;
  int element_type = 0;
  std::shared_ptr<Condition> active_conditions;
  int is_debuff = 0;
  bool is_notify = false;

  float duration = 0;
  std::string durationMethod;
  bool is_interval = false;
  float interval = 0;
  std::string intervalMethod;

  bool is_cover = true;
  std::string overlap = "1";
  bool is_depend = false;
  std::vector<std::shared_ptr<BuffEffect>> effect_list;
  int trigger_skill = 0;
  int kind_tag = 0;
  int group_id = 0;
  int group_priority = 0;
  bool is_refresh = true;

  // The visuals while it plays.
  std::vector<std::shared_ptr<InstanceEffectObject>> InstanceEffectObjects;

protected:
  // So far from any real time that the first step counts as a new interval.
  static constexpr float NEVER = 10000;

  // The time of the last activation.
  float lastTime = NEVER;
};

// Runs its own copy of a buff on an actor for the buff's duration. Make one with
// `SkillTools::Start`.
class InstanceBuff : public updateInterface {
public:
  InstanceBuff(const Buff& b, const std::shared_ptr<Skill>& skill, std::shared_ptr<Player> target);

  bool update(float dt) override;
  void clear() override;

  // Null once it is over.
  std::shared_ptr<Buff> buff;

private:
  float time = 0;
};

}  // namespace gannet::skills
