/*
 * Holds plain records of a skill's costs, release rules, timing and area, with defaults for a
 * newly made skill. They carry data and almost no behaviour, and they copy by value. The largest
 * record nests further skills of its own kind and points to the model, areas, buffs, effects and
 * sounds that go with it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skills/math/Vector.h"

// Design parameters that the editor fills in and exports. Nothing in a preview acts on them.

namespace gannet::skills {

// Declarations are enough here, because the records hold these types only through pointers.
class Area;
class Buff;
class Effect;
class Model;
class Skill;
class SkillKeyframe;
class Sound;

// What a skill is released at.
enum class eSpellConditionType { _Target, _Position, _Direction };
// Its first three values have the same numbers as those of `eSpellConditionType`; `_Self`, 3, has
// no counterpart there.
enum class e_SKILL_SPELL_CONDITION_TYPE { _Target, _Position, _Dir, _Self };

struct MonsterData {
  MonsterData Clone() const { return *this; }

  int64_t id = 0;
  int num = 0;
};

struct EnergyParms {
  virtual ~EnergyParms() = default;

  virtual void action(Skill* /*skill*/) {}
  // Returns by value, so the result is a plain `EnergyParms` even when called on a derived record.
  EnergyParms clone() const { return *this; }

  int energy_need = 0;
  int energy_output = 0;
  int fury_output = 0;
};

struct SkillReleaseParms {
  SkillReleaseParms clone() const { return *this; }

  int release_specify_type = 0;
  int release_selector = 0;
  // Kept as text, unlike the integer range and width below, so a reader has to convert it.
  std::string release_distance;
  int effect_range = 0;
  int effect_width = 1000;
  int release_monster_select = 0;
  int release_role_select = 0;
  bool release_ignore_control = false;
};

// These phases have no fields; a record can only tell whether one is present.
struct SkillSingingPhase {};
struct SkillChatingPhase {};
struct SkillSpellingPhase {};

// A whole skill as one flat record.
struct SkillSequencer {
  // Copying this record copies the lists but shares the objects that their pointers refer to.
  // `subSkills` holds values, so nested records are copied along, down to their own shared
  // pointers.
  int id = 0;
  std::string desc;
  std::string skillName;
  std::string icon;
  bool is_normal = false;
  bool lockCamera = false;

  int output_energy = 0;
  int need_energy = 0;
  int max_expend_energy = 0;
  int bonus_per_energy = 0;

  int skill_special = 0;
  int skill_releasetype = 0;
  int need_target = 0;
  int skill_select = 2;
  int skill_cdtime = 0;
  int skill_singtime = 0;
  int trap_duration = 0;
  int skill_maxatknum = 1;
  bool skill_needguidance = false;
  int skill_durationms = 0;
  int skill_triggerinterval = 0;
  int skill_movespeed = 0;
  int skill_movemaxdistance = 0;
  int skill_detectionpostype = 0;
  int skill_areaform = 0;
  int skill_skewingside = 0;
  int skill_skewingfront = 0;
  int skill_radius = 0;
  int skill_radiusext = 0;

  std::vector<std::shared_ptr<SkillKeyframe>> skillEffects;
  std::vector<SkillSequencer> subSkills;
  int sub_mode = 0;
  int dir_skewing = 0;
  int wait_time = 0;
  float stun_param = 0;
  float recover_param = 0;
  int hatred_param_c = 0;
  int hatred_param_d = 0;

  bool singingCanMove = false;
  std::shared_ptr<SkillSingingPhase> singingPhase;
  bool chatingCanMove = false;
  std::shared_ptr<SkillChatingPhase> chatingPhase;
  std::shared_ptr<SkillSpellingPhase> spellingPhase;

  std::shared_ptr<Model> model;
  std::vector<std::shared_ptr<Area>> area;
  std::vector<std::shared_ptr<Buff>> buffs;
  std::vector<std::shared_ptr<Effect>> effects;
  std::vector<std::shared_ptr<Sound>> sounds;
};

}  // namespace gannet::skills
