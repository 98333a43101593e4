#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "skills/formula/Fields.h"

namespace gannet::skills {

// Converts designer formulas such as "SkillLv*10+ESBID(3001)" to the text of an Erlang function
// for the server, and to the client's form. Keeps no state.
class FormulaToStr {
public:
  // From a keyword, or the server expression of a call, to the variable that holds its value.
  using ValueMap = std::map<std::string, std::string>;
  // The assignments "A_1=...,", in the order of their variables.
  using FormatList = std::vector<std::string>;

  // A formula or one of its parenthesis groups. Lives for one conversion.
  struct MethodNode {
    // Resolves the children, then this node. Gives `method`.
    const std::string& Do(int& intNum, ValueMap& valueMap, FormatList& formatList);
    // Replaces the keywords in `methodFormula` by variables; `intNum` counts the variables.
    void InitFormulaStr(int& intNum, ValueMap& valueMap, FormatList& formatList);

    // The text as written, without its parentheses, and where it starts in the whole formula.
    std::string method;
    size_t offset = 0;
    // The working copy, and the finished text that takes the place of `method` in the parent.
    std::string methodFormula;
    std::string methodName;
    std::vector<MethodNode> child;
  };

  static constexpr int MAX_DEPTH = 200;

  // The server function of a field, given one formula for each of its parameters. A wrong count or
  // parentheses that do not pair up log an error and give the empty text.
  static std::string GetFormulaStr(Fields::fieldsName ft, const std::vector<std::string>& s);

  // The formula with an argument list after every keyword.
  static std::string GetClientFormulaStr(std::string_view method);

  // What stands inside the first group that opens at or after `index`; empty if there is none.
  static std::string GetFormulaParameterStr(std::string_view s, size_t index);

  // Builds the group tree under `p`. At depth 0 `p` is all the text from `index` on; deeper,
  // `index` moves from the group's "(" to its ")". False when parentheses do not pair up or nest
  // deeper than MAX_DEPTH.
  static bool GetFormulaParameterStr(std::string_view s, size_t& index, MethodNode& p, int depth);
};

}  // namespace gannet::skills
