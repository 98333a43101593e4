/*
 * Keeps each keyword of the designer formulas in one row with its parameters and its server
 * expression, and derives three tables from these rows: bare names, names with parameters, and
 * expressions. As all three come from the same rows, one index means the same keyword in each.
 * FormulaToStr walks the names in row order, compares the first two tables to tell a call from a
 * plain word, and puts the arguments into the expression from the third.
 */
#include "skills/formula/Formula.h"

#include <algorithm>

namespace gannet::skills {

namespace {

// The columns depend on each other: the parameter text has to occur in the expression exactly as
// written, since it is exchanged as one piece.
struct Keyword {
  const char* name;
  // Comma-separated without spaces, as in the expression; empty for a keyword that is written
  // without parentheses. For band, "x,y" is looked up in "skill_formula:bitand(x,y)", so the
  // arguments "3,5" give "skill_formula:bitand(3,5)". A space after the comma in only one of the
  // two would leave the expression unchanged.
  const char* parameters;
  // May use the parameters and the names that the field's template binds, such as SrcAttr or
  // ReleaseInfo. It ends up in an assignment and is not searched for keywords again, so IsCrit can
  // stand inside its own expression.
  const char* expression;
};

// A keyword that begins another has to come after it: ESBIDSrc stands before ESBID, and SBLayerSrc
// before SBLayer. With ESBID first, "ESBIDSrc(5)+ESBID(6)" would be searched for "ESBID(5)", which
// is not there, and the replacement would stop with an error before it reached "ESBID(6)". Row
// order also numbers the variables within a group: in "band(1,2)+SkillLv", SkillLv becomes A_1 and
// band A_2. A new row needs a higher Formula::COUNT; a count above the number of rows would leave
// null names, which std::string cannot be built from.
constexpr std::array<Keyword, Formula::COUNT> KEYWORDS{{
    {"ESBIDSrc", "BuffID", "skill_formula:buff_id_exist(SrcBuffList,BuffID,SrcAttr)"},
    {"ETBIDSrc", "BuffID", "skill_formula:buff_id_exist(TargetBuffList,BuffID,SrcAttr)"},
    {"ESBElemSrc", "Element", "skill_formula:buff_element_type_exist(SrcBuffList,Element,SrcAttr)"},
    {"ETBElemSrc", "Element",
     "skill_formula:buff_element_type_exist(TargetBuffList,Element,SrcAttr)"},
    {"ESBEffSrc", "EffectType",
     "skill_formula:buff_effect_type_exist(SrcBuffList,EffectType,SrcAttr)"},
    {"ETBEffSrc", "EffectType",
     "skill_formula:buff_effect_type_exist(TargetBuffList,EffectType,SrcAttr)"},
    {"ESBEESrc", "Element,EffectType",
     "skill_formula:buff_element_and_effect_type_exist(SrcBuffList,Element,EffectType,SrcAttr)"},
    {"ETBEESrc", "Element,EffectType",
     "skill_formula:buff_element_and_effect_type_exist(TargetBuffList,Element,EffectType,SrcAttr)"},
    {"VSBIDSrc", "BuffID,EffectType",
     "skill_formula:get_buff_effect_val(SrcBuffList,BuffID,EffectType,SrcAttr)"},
    {"VTBIDSrc", "BuffID,EffectType",
     "skill_formula:get_buff_effect_val(TargetBuffList,BuffID,EffectType,SrcAttr)"},
    {"SBLvSrc", "BuffID", "skill_formula:get_buff_level(SrcBuffList,BuffID,SrcAttr)"},
    {"TBLvSrc", "BuffID", "skill_formula:get_buff_level(TargetBuffList,BuffID,SrcAttr)"},
    {"SBLayerSrc", "BuffID", "skill_formula:get_buff_layer(SrcBuffList,BuffID,SrcAttr)"},
    {"TBLayerSrc", "BuffID", "skill_formula:get_buff_layer(TargetBuffList,BuffID,SrcAttr)"},
    {"ESBID", "BuffID", "skill_formula:buff_id_exist(SrcBuffList,BuffID)"},
    {"ETBID", "BuffID", "skill_formula:buff_id_exist(TargetBuffList,BuffID)"},
    {"ESBElem", "Element", "skill_formula:buff_element_type_exist(SrcBuffList,Element)"},
    {"ETBElem", "Element", "skill_formula:buff_element_type_exist(TargetBuffList,Element)"},
    {"ESBEff", "EffectType", "skill_formula:buff_effect_type_exist(SrcBuffList,EffectType)"},
    {"ETBEff", "EffectType", "skill_formula:buff_effect_type_exist(TargetBuffList,EffectType)"},
    {"ESBEE", "Element,EffectType",
     "skill_formula:buff_element_and_effect_type_exist(SrcBuffList,Element,EffectType)"},
    {"ETBEE", "Element,EffectType",
     "skill_formula:buff_element_and_effect_type_exist(TargetBuffList,Element,EffectType)"},
    {"VSBID", "BuffID,EffectType",
     "skill_formula:get_buff_effect_val(SrcBuffList,BuffID,EffectType)"},
    {"VTBID", "BuffID,EffectType",
     "skill_formula:get_buff_effect_val(TargetBuffList,BuffID,EffectType)"},
    {"VSBEff", "EffectType",
     "skill_formula:get_all_buff_effect_val(SrcBuffList,EffectType,SrcAttr)"},
    {"VTBEff", "EffectType",
     "skill_formula:get_all_buff_effect_val(TargetBuffList,EffectType,SrcAttr)"},
    {"VExtEng", "", "skill_formula:get_excess_energy(ReleaseInfo)"},
    {"VTotEng", "", "skill_formula:get_totail_energy(ReleaseInfo)"},
    {"SkillLv", "", "skill_formula:get_skill_level(ReleaseInfo)"},
    {"SHpUnd", "DesignRatio", "skill_formula:hp_is_under_design(SrcAttr,DesignRatio)"},
    {"THpUnd", "DesignRatio", "skill_formula:hp_is_under_design(TargetAttr,DesignRatio)"},
    {"SHpOv", "DesignRatio", "skill_formula:hp_is_over_design(SrcAttr,DesignRatio)"},
    {"THpOv", "DesignRatio", "skill_formula:hp_is_over_design(TargetAttr,DesignRatio)"},
    {"HpSOvT", "", "skill_formula:hp_is_over_target(SrcAttr,TargetAttr)"},
    {"HpSUndT", "", "skill_formula:hp_is_under_target(SrcAttr,TargetAttr)"},
    {"IsAtkM", "", "skill_formula:is_atk_multi(SkillObject)"},
    {"IsAtkO", "", "skill_formula:is_atk_one(SkillObject)"},
    {"VAtkedN", "", "skill_formula:get_atked_num(SkillObject)"},
    {"VPAtkN", "", "skill_formula:get_preset_target_num(ReleaseInfo)"},
    {"IsCrit", "", "skill_formula:get_is_crit(IsCrit)"},
    {"DistST", "", "skill_formula:get_distance_to_target(SrcPos,TargetPos)"},
    {"IsAtkIntOv", "DesignVal", "skill_formula:get_is_skill_interval_over(ReleaseInfo,DesignVal)"},
    {"FunLv", "Level", "skill_formula:func_with_level(Level)"},
    {"HitBase", "", "data_etc:get(hit_base)"},
    {"HitParam", "", "data_etc:get(hit_param)"},
    {"MissParam", "", "data_etc:get(miss_param)"},
    {"AtkParam", "", "data_etc:get(attack_param)"},
    {"CritParam", "", "data_etc:get(crit_param)"},
    {"CritBase", "", "data_etc:get(crit_base)"},
    {"ThnParam", "", "data_etc:get(toughness_param)"},
    {"PhyDefParam", "", "data_etc:get(phy_defence_param)"},
    {"MagDefParam", "", "data_etc:get(magic_defence_param)"},
    {"GetSrcAttr", "AttrType", "skill_formula:get_actor_attr_val(AttrType,SrcAttr)"},
    {"GetTarAttr", "AttrType", "skill_formula:get_actor_attr_val(AttrType,TargetAttr)"},
    {"SBLayer", "BuffID", "skill_formula:get_buff_layer(SrcBuffList,BuffID)"},
    {"TBLayer", "BuffID", "skill_formula:get_buff_layer(TargetBuffList,BuffID)"},
    {"band", "x,y", "skill_formula:bitand(x,y)"},
    {"bor", "x,y", "skill_formula:bitor(x,y)"},
    {"rem", "x,y", "skill_formula:intrem(x,y)"},
    {"div", "x,y", "skill_formula:intdiv(x,y)"},
    {"lesser", "x,y", "skill_formula:is_lesser(x,y)"},
    {"greater", "x,y", "skill_formula:is_greater(x,y)"},
    {"equal", "x,y", "skill_formula:is_equal(x,y)"},
    {"FpRoleLv", "", "RoleLevel"},
    {"FpSkillLevel", "", "SkillLevel"},
    {"EPassive", "PassiveID", "skill_formula:get_passive_skill_level(PassiveID, ReleaseInfo)"},
    {"ExtSkillProp", "PropType", "skill_formula:get_ext_skill_prop(SkillExtProps, PropType)"},
    {"CHurt", "", "skill_formula:get_fight_cache_hurt()"},
    {"SPetAlive", "PetTypeID", "skill_formula:is_puppet_alive(PetTypeID, ReleaseInfo)"},
}};

// Applies `cell` to the rows in order, so that row i fills entry i of each table. The cell
// functions capture nothing, which is what lets them be passed as a plain function pointer.
Formula::Table Column(std::string (*cell)(const Keyword&)) {
  Formula::Table table;
  std::ranges::transform(KEYWORDS, table.begin(), cell);
  return table;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference; the same goes for the two tables below.
const Formula::Table& Formula::formulaNameOne() {
  static const Table table = Column([](const Keyword& k) { return std::string(k.name); });
  return table;
}

const Formula::Table& Formula::formulaNameTwo() {
  static const Table table = Column([](const Keyword& k) {
    const std::string name = k.name;
    // Without parameters the text equals the bare name, with no "()" added. FormulaToStr relies on
    // this equality to treat SkillLv as a word to replace and "band(x,y)" as a call with arguments
    // to read.
    return *k.parameters ? name + "(" + k.parameters + ")" : name;
  });
  return table;
}

const Formula::Table& Formula::formulaValue() {
  static const Table table = Column([](const Keyword& k) { return std::string(k.expression); });
  return table;
}

}  // namespace gannet::skills
