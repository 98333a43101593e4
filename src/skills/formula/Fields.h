#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gannet::skills {

namespace formula {
enum class FormulaValueType { _INT32, _FLOAT, _FORMULA_INT32, _FORMULA_FLOAT };
}

// The kind of one parameter of a field. Each kind holds the parameter's default in `data`.
struct FormulaValueType {
  virtual ~FormulaValueType() = default;
  virtual formula::FormulaValueType Kind() const = 0;
};

template <formula::FormulaValueType KIND, class T>
struct FormulaValueOf : FormulaValueType {
  explicit FormulaValueOf(T data) : data(std::move(data)) {}
  formula::FormulaValueType Kind() const override { return KIND; }

  T data;
};

using FormulaValueType_Int32 = FormulaValueOf<formula::FormulaValueType::_INT32, int32_t>;
using FormulaValueType_Float = FormulaValueOf<formula::FormulaValueType::_FLOAT, float>;
using FormulaValueType_Formula_Int32 =
    FormulaValueOf<formula::FormulaValueType::_FORMULA_INT32, std::string>;
using FormulaValueType_Formula_Float =
    FormulaValueOf<formula::FormulaValueType::_FORMULA_FLOAT, std::string>;

// The parameters of a field, in order.
struct FormulaData {
  size_t paramsCount() const { return parmasType.size(); }

  std::vector<std::shared_ptr<const FormulaValueType>> parmasType;
};

// The fields of a skill or buff that hold formulas, with two read-only tables indexed by field.
struct Fields {
  enum fieldsName {
    skill_energy_expend,
    skill_sing_time,
    skill_object_max_atk_num,
    skill_effect_is_crit_cure,
    skill_effect_is_crit_damage,
    skill_effect_value_cure,
    skill_effect_value_damage,
    buff_duration,
    buff_trigger_cd,
    buff_effect_is_crit_cure,
    buff_effect_is_crit_damage,
    buff_effect_value_cure,
    buff_effect_value_damage,
    skill_effect_trigger_prob,
    skill_cd_time,
    skill_guidance_ms,
    skill_object_hit,
    skill_effect_value_special,
    buff_effect_value_special,
    skill_effect_condition_trigger_prob,
    buff_overlap,
    skill_release_distance,
    skill_fp,
    hurt_interrup,
    skill_effect_value,
    skill_crit_rate,
    skill_crit_bonus,
    skill_cs_rate,
    skill_cs_bonus,
    skill_huixin_rate,
    skill_huixin_bonus,
  };
  static constexpr size_t COUNT = skill_huixin_bonus + 1;

  static const std::array<FormulaData, COUNT>& fieldData();
  // Function templates in composite format. With k parameters, items 0 to k - 1 take the formulas
  // and item k the assignments.
  static const std::array<std::string, COUNT>& fieldsValue();
};

}  // namespace gannet::skills
