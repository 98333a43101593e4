/*
 * Checks the translation of skill formulas into Erlang source, first against exact text and then
 * by letting Erlang itself parse the results. Keywords become numbered variables that are assigned
 * ahead of the formula, and a formula that is refused yields an empty string and a logged error.
 * The last test builds the richest formula each field allows, adds the text of some shapes and
 * hands everything to a small escript.
 */
#include "platform/base/Text.h"
#include "skills/Stage.h"
#include "skills/formula/Formula.h"
#include "skills/formula/FormulaToStr.h"
#include "skills/shapes/Block.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace gannet::skills {
namespace {

using SkillFormula = Stage;

// The assignments and the formula, without the function around them.
std::string Convert(const std::string& formula) {
  const std::string text = FormulaToStr::GetFormulaStr(Fields::skill_object_max_atk_num, {formula});
  return Replace(Replace(Replace(text, "fun(ReleaseInfo)-> ", ""), ",trunc(MaxAtkNum) end", ""),
                 "skill_formula:", "");
}

// Prints what Erlang's parser or its checker of variables has against each line of the file.
constexpr std::string_view ERLANG_CHECK = R"(#!/usr/bin/env escript
%%! +S 1 +A 0
main([File]) ->
  {ok, Text} = file:read_file(File),
  Lines = string:lexemes(binary_to_list(Text), "\n"),
  [io:format("~s: ~w~n", [Line, Fault]) || Line <- Lines, Fault <- faults(Line)],
  io:format("read ~b", [length(Lines)]).
faults(Line) ->
  {ok, Tokens, _} = erl_scan:string(Line ++ "."),
  case erl_parse:parse_exprs(Tokens) of
    {ok, Expressions} -> case erl_lint:exprs(Expressions, []) of {ok, _} -> []; Bad -> [Bad] end;
    Bad -> [Bad]
  end.
)";

test::ProcessResult AskErlang(const Lines& expressions) {
  const test::TempFolder folder;
  // Each expression has to fit on one line, because the script checks the file line by line. Its
  // output lists the faults first and ends with the number of lines read.
  return test::RunProcess({"escript", folder.Write("check.escript", ERLANG_CHECK),
                           folder.Write("lines.txt", Join(expressions, "\n"))});
}

bool TemplateBindsAllOf(const std::string& function, const std::string& expression) {
  // A variable counts only if the expression mentions it, so a keyword that uses none of these
  // fits any field. Both checks are plain substring searches.
  return std::ranges::all_of(
      Lines{"SrcBuffList", "TargetBuffList", "SrcAttr", "TargetAttr", "ReleaseInfo", "SkillObject",
            "IsCrit", "SrcPos", "RoleLevel", "SkillLevel", "SkillExtProps"},
      [&](const std::string& variable) {
        return !Contains(expression, variable) || Contains(function, variable);
      });
}

// Every keyword that the field can serve, those with parameters given nested arguments.
std::string RichestFormula(size_t field) {
  // A comma in the keyword's form means two arguments and a bare bracket means one. Using keywords
  // as arguments also tests nested replacement.
  std::string formula = "(1+2)";
  for (size_t i = 0; i < Formula::COUNT; ++i) {
    if (TemplateBindsAllOf(Fields::fieldsValue()[field], Formula::formulaValue()[i])) {
      const std::string& form = Formula::formulaNameTwo()[i];
      formula += "+" + Formula::formulaNameOne()[i] +
                 (Contains(form, ",")   ? "(CHurt,FunLv(CHurt))"
                  : Contains(form, "(") ? "(CHurt+HitBase)"
                                        : "");
    }
  }
  return formula;
}

TEST_F(SkillFormula, KeywordsBecomeVariablesInTableOrder) {
  // Numbers follow the keyword table, not the formula: VExtEng becomes A_1 although SkillLv is
  // written first. A repeated keyword shares one variable, inner calls are assigned before the
  // calls that use them, and ESBIDSrc is not mistaken for ESBID. Full-width brackets come out as
  // plain ones.
  const std::pair<std::string, std::string> cases[] = {
      {"SkillLv+VExtEng-SkillLv",
       "A_1=get_excess_energy(ReleaseInfo),A_2=get_skill_level(ReleaseInfo), "
       "MaxAtkNum=A_2+A_1-A_2"},
      {"ESBID(1)+ESBIDSrc(1)+ESBID(1)",
       "A_1=buff_id_exist(SrcBuffList,1,SrcAttr),A_2=buff_id_exist(SrcBuffList,1), "
       "MaxAtkNum=A_2+A_1+A_2"},
      {"GetSrcAttr(div(7,2))",
       "A_1=intdiv(7,2),A_2=get_actor_attr_val(A_1,SrcAttr), MaxAtkNum=A_2"},
      {"FunLv(SkillLv)+ESBID(SkillLv+CHurt)",
       "A_1=get_skill_level(ReleaseInfo),A_2=get_fight_cache_hurt(),A_3=buff_id_exist(SrcBuffList,"
       "A_1+A_2),A_4=func_with_level(A_1), MaxAtkNum=A_4+A_3"},
      {"(FpRoleLv+1)*（2-3）+()", "A_1=RoleLevel, MaxAtkNum=(A_1+1)*(2-3)+()"},
  };
  for (const auto& [formula, expected] : cases) {
    EXPECT_EQ(Convert(formula), expected);
  }
  // The three formulas share one numbering, so the third continues with A_2.
  EXPECT_THAT(FormulaToStr::GetFormulaStr(Fields::skill_effect_value_damage,
                                          {"1", "SkillLv+100", "FpRoleLv"}),
              testing::HasSubstr("A_1=skill_formula:get_skill_level(ReleaseInfo),A_2=RoleLevel, "
                                 "DamageType=1,SkillParam=A_1+100,  CritBonus=A_2,"));
  EXPECT_EQ(FormulaToStr::GetClientFormulaStr("SkillLv+ESBIDSrc（5）*CHurt"),
            "SkillLv()+ESBIDSrc(5)*CHurt()");
}

TEST_F(SkillFormula, DamagedFormulasAreReported) {
  // The third has as many opening as closing brackets, but in the wrong order. The last is
  // balanced and still refused, for its 100,000 levels of nesting.
  for (const std::string& formula :
       Lines{"1+2)*3", "FunLv(1", ")(", std::string(100000, '(') + std::string(100000, ')')}) {
    EXPECT_EQ(Convert(formula), "");
    EXPECT_THAT(runtime.TakeErrors(), ElementsAre("参数错误！"));
  }
  // This field does not take two formulas, which gives the first of the two errors below. A
  // keyword without its brackets gives the second, but its text is still returned, with the
  // keyword left in place.
  EXPECT_EQ(FormulaToStr::GetFormulaStr(Fields::skill_cd_time, {"1", "2"}), "");
  EXPECT_THAT(Convert("FunLv+1"), testing::EndsWith("MaxAtkNum=FunLv+1"));
  EXPECT_THAT(runtime.TakeErrors(), ElementsAre("参数错误！", "替换不成功！！关键字包含FunLv"));
}

TEST_F(SkillFormula, ErlangAcceptsEveryFieldAndShapeAndFindsNoUnboundVariable) {
  // Lengths are written in thousandths without a fraction, and the sector's angle in whole
  // degrees, so 60.9 becomes 60.
  Lines expressions{CircleBlock(2.5f).getServerData(1), RectBlock(0.75f, 1.2345f).getServerData(0),
                    SectorBlock(3, 60.9f).getServerData(0)};
  EXPECT_THAT(expressions,
              ElementsAre("{circle,[2500,1]}", "{rectangle,[750,1234,0]}", "{sector,[3000,60,0]}"));
  for (size_t field = 0; field < Fields::COUNT; ++field) {
    // A field with several parameters gets the same rich formula for each of them.
    const Lines formulas(Fields::fieldData()[field].paramsCount(), RichestFormula(field));
    expressions.push_back(
        FormulaToStr::GetFormulaStr(static_cast<Fields::fieldsName>(field), formulas));
  }
  // One that must be refused shows that the check can fail.
  expressions.push_back(FormulaToStr::GetFormulaStr(Fields::hurt_interrup, {"FpRoleLv"}));
  const std::string verdict = AskErlang(expressions).output;
  // Faults are printed in the order of the lines, so output that starts with the last expression
  // proves that nothing before it was refused.
  EXPECT_THAT(verdict, testing::StartsWith(expressions.back()));
  EXPECT_THAT(verdict, testing::HasSubstr("{unbound_var,'RoleLevel'}"));
  // Three shapes, 31 fields and the refused line make 35, so a new field changes this number.
  EXPECT_THAT(verdict, testing::EndsWith("read 35"));
}

}  // namespace

}  // namespace gannet::skills
