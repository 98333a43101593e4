/*
 * Declares keyframes that carry settings for summons, damage and target effects. None of them
 * overrides action() or update(), so they add no behavior of their own when a skill plays. The two
 * summoning keyframes can be cloned.
 */
#pragma once

#include "skills/model/Records.h"
#include "skills/timeline/SkillKeyframe.h"

// The keyframes whose work the server does. A preview only carries their data.

namespace gannet::skills {

// Declarations are enough here because a shared_ptr member may point to an incomplete type. Code
// that creates or clones these objects needs their full headers, as DataActions.cpp does.
class Condition;
class DirectionCollection;
class PositionCollection;
class SkillEffectSet;

class CallMonster : public KeyframeOf<SkillKeyframe::E_Type::CallMonster> {
public:
  std::string getDisplayName() const override { return Labelled("召唤怪物 : "); }
  std::string getShortName() const override { return "召唤"; }
  std::shared_ptr<SkillKeyframe> clone() const override;

  std::shared_ptr<Condition> conditions;
  std::shared_ptr<PositionCollection> positionCollection;
  std::shared_ptr<DirectionCollection> directionCollection;
  int radius = 0;
  std::vector<MonsterData> monsters;
};

class CallPuppet : public KeyframeOf<SkillKeyframe::E_Type::CallPuppet> {
public:
  std::string getDisplayName() const override {
    return Labelled("召唤宠物 : " + std::to_string(monsterId));
  }
  std::string getShortName() const override { return "召唤"; }
  std::shared_ptr<SkillKeyframe> clone() const override;

  std::shared_ptr<Condition> conditions;
  int64_t monsterId = 0;
  std::shared_ptr<PositionCollection> positionCollection;
  int unique_type = 0;
  int time = 0;
};

// The last three give no copy.
class DamagePoolAction : public SkillKeyframe {
public:
  std::string getDisplayName() const override { return Labelled("伤害池 : "); }
  std::string getShortName() const override { return "池"; }

  float persent = 0;
};

// Derives from SkillKeyframe directly, so unlike the summoning keyframes it names no E_Type here.
class ShowDamageAction : public SkillKeyframe {
public:
  std::string getDisplayName() const override { return Labelled("伤害 : "); }
  std::string getShortName() const override { return "伤"; }

  float persent = 0;
};

// Goes through KeyframeOf like the summoning keyframes, but with the type `Unknow`, so that type
// does not tell it apart.
class AddTargetSkillEffectAction : public KeyframeOf<SkillKeyframe::E_Type::Unknow> {
public:
  std::string getDisplayName() const override { return Labelled("目标效果 : "); }
  std::string getShortName() const override { return "目效"; }

  std::shared_ptr<SkillEffectSet> skillEffectSet;
};

}  // namespace gannet::skills
