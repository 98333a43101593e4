/*
 * Builds the two tables that turn a skill or buff field into the text of an Erlang fun: the
 * parameters that a field takes, and the template that their formulas go into. FormulaToStr checks
 * the number of formulas against the first table and then fills the template from the second. Both
 * are indexed by Fields::fieldsName and have to agree, since a template can only use the items
 * that the parameter count allows for. Each table is built on the first request and shared from
 * then on.
 */
#include "skills/formula/Fields.h"

namespace gannet::skills {

namespace {

using Templates = std::array<std::string, Fields::COUNT>;

// Exported skill data holds these texts as they stand, odd spacing included.
Templates BuildTemplates() {
  // Doubled braces are literal ones in a composite format, so "{{SrcPos, TargetPos}}" comes out as
  // the tuple "{SrcPos, TargetPos}". The text binds ReleaseInfo, SrcPos and TargetPos, which
  // keyword expressions such as that of DistST refer to. It ends in a comma because assignments
  // follow it.
  const std::string readAxle =
      "{{ReleaseInfo}}=skill_formula:get_info_by_skill_axle({{release_skill_info}}, "
      "SkillAxle),{{SrcPos, TargetPos}}=skill_formula:get_info_by_release_info({{caster_pos, "
      "target_pos}}, ReleaseInfo),";
  // Differs from the axle head by the last argument, IsCrit, which the cure and damage
  // calculations take and the keyword IsCrit reads.
  const std::string effect =
      "fun(SkillAxle, SkillObject, SrcAttr, SrcBuffList, TargetAttr, TargetBuffList,IsCrit)->" +
      readAxle;
  // The number of spaces after the arrow varies between fields and is part of the text: 0 for
  // buff_duration, 7 for skill_effect_value, 1 for the bonuses.
  const auto axle = [&](size_t spaces) {
    return "fun(SkillAxle, SkillObject, SrcAttr, SrcBuffList, TargetAttr, TargetBuffList)->" +
           std::string(spaces, ' ') + readAxle;
  };
  const std::string release =
      "fun(ReleaseInfo, SrcBuffList)->{{SrcAttr, SrcPos, "
      "TargetPos}}=skill_formula:get_info_by_release_info({{caster_attr, caster_pos, target_pos}}, "
      "ReleaseInfo),";
  // Adds the target's attributes and buffs to the release head. Expressions that name TargetAttr
  // or TargetBuffList, such as that of THpUnd, find them bound here but not under the plain
  // release head.
  const std::string releaseOnTarget =
      "fun(ReleaseInfo, SrcBuffList,TargetAttr, TargetBuffList)->{{SrcAttr, SrcPos, "
      "TargetPos}}=skill_formula:get_info_by_release_info({{caster_attr, caster_pos, target_pos}}, "
      "ReleaseInfo),";

  // Filled by field name, not by position. Fields that share a text copy it from an entry above,
  // so the entry they copy has to be assigned first.
  Templates t;
  // With the formula "SkillLv", item 1 becomes "A_1=skill_formula:get_skill_level(ReleaseInfo),"
  // and item 0 becomes "A_1", which gives "EnergyExpend=A_1, trunc(EnergyExpend) end" after the
  // assignment. The assignments come first because the formula uses their variables.
  t[Fields::skill_energy_expend] = release + " {1} EnergyExpend={0}, trunc(EnergyExpend) end";
  t[Fields::skill_sing_time] = release + " {1} SingTime={0}, trunc(SingTime) end";
  // This head binds nothing but ReleaseInfo, so only keywords whose expressions need no other name
  // fit this field.
  t[Fields::skill_object_max_atk_num] = "fun(ReleaseInfo)-> {1} MaxAtkNum={0},trunc(MaxAtkNum) end";
  t[Fields::skill_effect_is_crit_cure] =
      "fun(SrcAttr, SrcBuffList, TargetAttr, TargetBuffList)->{1} "
      "ExtCritProb={0},skill_formula:crit_probability_calc_cure(ExtCritProb,SrcAttr, TargetAttr) "
      "end";
  t[Fields::skill_effect_is_crit_damage] =
      "fun(SrcAttr, SrcBuffList, TargetAttr, TargetBuffList)->{1} "
      "ExtCritProb={0},skill_formula:crit_probability_calc_hurt(ExtCritProb,SrcAttr, TargetAttr) "
      "end";
  // Takes three parameters, so the assignments are item 3 here and not item 1.
  t[Fields::skill_effect_value_cure] =
      effect +
      "{3} DamageType={0},SkillParam={1},  CritBonus={2},                     "
      "BaseTherapy=skill_formula:base_damage_calc(DamageType, SrcAttr, "
      "SkillParam),skill_formula:therapy_calc(BaseTherapy, CritBonus, IsCrit, SrcAttr, TargetAttr, "
      "SrcBuffList, TargetBuffList) end";
  t[Fields::skill_effect_value_damage] =
      effect +
      "{3} DamageType={0},SkillParam={1},  CritBonus={2},                     "
      "BaseDamage=skill_formula:base_damage_calc(DamageType, SrcAttr, "
      "SkillParam),skill_formula:immediate_damage_calc(DamageType, BaseDamage, CritBonus, IsCrit, "
      "SrcAttr, TargetAttr, SrcBuffList, TargetBuffList) end";
  t[Fields::buff_duration] = axle(0) + "{1} Duration={0},trunc(Duration) end";
  t[Fields::buff_trigger_cd] = axle(0) + "{1} TriggerCd={0},trunc(TriggerCd) end";
  t[Fields::buff_effect_is_crit_cure] = t[Fields::skill_effect_is_crit_cure];
  t[Fields::buff_effect_is_crit_damage] = t[Fields::skill_effect_is_crit_damage];
  t[Fields::buff_effect_value_cure] = t[Fields::skill_effect_value_cure];
  // Calls continual_damage_calc where the skill's own damage calls immediate_damage_calc; the rest
  // of the text is the same, but it cannot be a copy.
  t[Fields::buff_effect_value_damage] =
      effect +
      "{3} DamageType={0},SkillParam={1},  CritBonus={2},                     "
      "BaseDamage=skill_formula:base_damage_calc(DamageType, SrcAttr, "
      "SkillParam),skill_formula:continual_damage_calc(DamageType, BaseDamage, CritBonus, IsCrit, "
      "SrcAttr, TargetAttr, SrcBuffList, TargetBuffList) end";
  // A probability is returned as it is, without the trunc that times and amounts go through.
  t[Fields::skill_effect_trigger_prob] = releaseOnTarget + "{1} TriggerProb={0},TriggerProb end";
  t[Fields::skill_cd_time] = release + "{1} CDTime={0},trunc(CDTime) end";
  t[Fields::skill_guidance_ms] = release + "{1} GuidanceMs={0},trunc(GuidanceMs) end";
  t[Fields::skill_object_hit] =
      "fun(ReleaseInfo, SrcAttr, TargetAttr)->{1} "
      "ExtHitProb={0},skill_formula:hit_probability_calc(ExtHitProb,SrcAttr, TargetAttr) end";
  t[Fields::skill_effect_value_special] = effect + " {1} EffectValue={0}, trunc(EffectValue) end";
  t[Fields::buff_effect_value_special] = t[Fields::skill_effect_value_special];
  t[Fields::skill_effect_condition_trigger_prob] =
      releaseOnTarget + " {1} TriggerProb= {0},TriggerProb end";
  t[Fields::buff_overlap] = "fun(SrcAttr, SrcBuffList)-> {1} OverLap={0},trunc(OverLap) end";
  t[Fields::skill_release_distance] =
      "fun(SrcAttr, SrcBuffList)-> {1} ReleaseDist= {0}, trunc(ReleaseDist) end";
  t[Fields::skill_fp] =
      "fun(SrcAttr,RoleLevel,SkillLevel,SkillExtProps)-> {1} FightPower= {0}, trunc(FightPower) "
      "end";
  t[Fields::hurt_interrup] = "fun(SrcAttr)-> {1} NeedHurt= {0}, trunc(NeedHurt) end";
  t[Fields::skill_effect_value] = axle(7) + "{1} EffectValue={0}, trunc(EffectValue) end";
  t[Fields::skill_crit_rate] =
      "fun(ReleaseInfo, SrcAttr, SrcBuffList, TargetAttr, TargetBuffList)-> {1} ExtHitProb= "
      "{0},ExtHitProb end";
  t[Fields::skill_crit_bonus] = axle(1) + " {1} CritBonus= {0},CritBonus end";
  t[Fields::skill_cs_rate] =
      "fun(ReleaseInfo, SrcAttr, SrcBuffList, TargetAttr, TargetBuffList)->{1} ExtProb={0},ExtProb "
      "end";
  t[Fields::skill_cs_bonus] = axle(1) + " {1} CsBonus= {0},CsBonus end";
  t[Fields::skill_huixin_rate] = t[Fields::skill_cs_rate];
  t[Fields::skill_huixin_bonus] = axle(1) + " {1} Huixin= {0},Huixin end";
  return t;
}

std::array<FormulaData, Fields::COUNT> BuildParameters() {
  // One object of each kind serves many fields. They are held as pointers to const, so no field
  // can change the default of another.
  const auto number = std::make_shared<FormulaValueType_Int32>(0);
  const auto whole = std::make_shared<FormulaValueType_Formula_Int32>("0");
  const auto real = std::make_shared<FormulaValueType_Formula_Float>("0");

  std::array<FormulaData, Fields::COUNT> data;
  // One whole-number formula with the default "0" is the rule; the steps below replace it only for
  // the fields that differ, so a new field needs an entry here only if it is an exception.
  data.fill({{whole}});
  for (auto field : {Fields::skill_effect_is_crit_cure, Fields::skill_effect_is_crit_damage,
                     Fields::buff_effect_is_crit_cure, Fields::buff_effect_is_crit_damage,
                     Fields::skill_object_hit}) {
    data[field].parmasType = {real};
  }
  for (auto field : {Fields::skill_effect_value_cure, Fields::skill_effect_value_damage,
                     Fields::buff_effect_value_cure, Fields::buff_effect_value_damage}) {
    // In the order of the template's items: the damage type is a plain number, while the skill
    // parameter and the crit bonus are formulas.
    data[field].parmasType = {number, whole, whole};
  }
  // Defaults to "1", where the other formula parameters default to "0".
  data[Fields::skill_effect_trigger_prob].parmasType = {
      std::make_shared<FormulaValueType_Formula_Float>("1")};
  return data;
}

}  // namespace

const std::array<FormulaData, Fields::COUNT>& Fields::fieldData() {
  static const auto data = BuildParameters();
  return data;
}

const Templates& Fields::fieldsValue() {
  static const Templates templates = BuildTemplates();
  return templates;
}

}  // namespace gannet::skills
