/*
 * Turns designer formulas into the server's function text or into the client's call syntax. For
 * the server, each formula is parsed into a tree of its parenthesised groups, and the keywords are
 * replaced by numbered variables from the innermost group outwards. The assignments of these
 * variables are collected over all formulas of the field, and both go into the field's template.
 * The client form needs no tree: one pass adds the missing "()" to keywords.
 */
#include "skills/formula/FormulaToStr.h"

#include "platform/base/CompositeFormat.h"
#include "platform/base/Console.h"
#include "platform/base/Text.h"
#include "skills/formula/Formula.h"

namespace gannet::skills {

namespace {

std::string WithAsciiParentheses(std::string_view text) {
  return Replace(Replace(text, "（", "("), "）", ")");
}

// The caller sees a rejected formula only as an empty string; the reason is in the log.
std::string RejectArguments() {
  Console::LogError("参数错误！");
  return {};
}

// The variables of one conversion.
struct Variables {
  // The variable filed under `key`; a new one is assigned `expression`.
  const std::string& Bind(const std::string& key, const std::string& expression) {
    // An expression that occurs again, even in another parameter of the same field, gets the
    // variable it already has and no second assignment.
    const auto [entry, added] = valueMap.try_emplace(key);
    if (added) {
      entry->second = "A_" + std::to_string(++count);
      formatList.push_back(entry->second + "=" + expression + ",");
    }
    return entry->second;
  }

  int& count;
  FormulaToStr::ValueMap& valueMap;
  FormulaToStr::FormatList& formatList;
};

// For "band(3,5)" the parameters are "x,y", the arguments "3,5" and the expression
// "skill_formula:bitand(3,5)"; the text becomes "A_1". Nested calls are variables by now, since
// the inner groups are converted first.
void ReplaceCalls(std::string& text, size_t keywordIndex, Variables& variables) {
  const std::string& keyword = Formula::formulaNameOne()[keywordIndex];
  const std::string parameters =
      FormulaToStr::GetFormulaParameterStr(Formula::formulaNameTwo()[keywordIndex], 0);
  for (size_t at = text.find(keyword); at != std::string::npos; at = text.find(keyword)) {
    const std::string arguments = FormulaToStr::GetFormulaParameterStr(text, at);
    const std::string expression =
        Replace(Formula::formulaValue()[keywordIndex], parameters, arguments);
    std::string replaced =
        Replace(text, keyword + "(" + arguments + ")", variables.Bind(expression, expression));
    // Happens when the parenthesis does not directly follow the keyword, as in "band (3,5)". The
    // search would find the same place forever, so it has to end here.
    if (replaced == text) {
      Console::LogError("替换不成功！！关键字包含" + keyword);
      return;
    }
    text = std::move(replaced);
  }
}

// Takes the longest match and so does not depend on table order: "ESBIDSrc(5)" gives 8, not the 5
// of ESBID. Zero means that no keyword starts here.
size_t LongestKeywordAtStart(std::string_view text) {
  size_t longest = 0;
  for (const std::string& keyword : Formula::formulaNameOne()) {
    if (keyword.size() > longest && text.starts_with(keyword)) {
      longest = keyword.size();
    }
  }
  return longest;
}

}  // namespace

// In "band(FunLv(2),3)" the inner group "FunLv(2),3" becomes "A_1,3" first; the outer text is then
// "band(A_1,3)" and becomes A_2. This order also puts each assignment after those it uses. The
// return value is the original text; the result is in `methodFormula`.
const std::string& FormulaToStr::MethodNode::Do(int& intNum, ValueMap& valueMap,
                                                FormatList& formatList) {
  // Each group goes back to its own place: the same text may be part of a later group too.
  methodFormula.clear();
  size_t copied = 0;
  for (MethodNode& group : child) {
    group.Do(intNum, valueMap, formatList);
    // Offsets count from the start of the whole formula, while `method` starts at this group's own
    // offset: a group at 11 inside one at 5 starts at position 6.
    const size_t start = group.offset - offset;
    methodFormula.append(method, copied, start - copied).append(group.methodName);
    copied = start + group.method.size();
  }
  methodFormula.append(method, copied);
  InitFormulaStr(intNum, valueMap, formatList);
  return method;
}

void FormulaToStr::MethodNode::InitFormulaStr(int& intNum, ValueMap& valueMap,
                                              FormatList& formatList) {
  Variables variables{intNum, valueMap, formatList};
  for (size_t i = 0; i < Formula::COUNT; ++i) {
    const std::string& keyword = Formula::formulaNameOne()[i];
    if (!Contains(methodFormula, keyword)) {
      continue;
    }
    // Equal names mean a keyword without parameters, which is replaced as a word; the others need
    // their arguments read.
    if (keyword == Formula::formulaNameTwo()[i]) {
      methodFormula =
          Replace(methodFormula, keyword, variables.Bind(keyword, Formula::formulaValue()[i]));
    } else {
      ReplaceCalls(methodFormula, i, variables);
    }
  }
  methodName = methodFormula;
}

std::string FormulaToStr::GetFormulaStr(Fields::fieldsName ft, const std::vector<std::string>& s) {
  if (Fields::fieldData().at(ft).paramsCount() != s.size()) {
    return RejectArguments();
  }
  // Shared by all parameters, so that the numbering goes on from one formula to the next and no
  // variable name is used twice.
  int variableCount = 0;
  ValueMap valueMap;
  FormatList formatList;
  std::vector<FormatArgument> arguments;
  for (const std::string& text : s) {
    MethodNode root;
    size_t index = 0;
    if (!GetFormulaParameterStr(text, index, root, 0)) {
      return RejectArguments();
    }
    root.Do(variableCount, valueMap, formatList);
    arguments.emplace_back(root.methodFormula);
  }
  // Becomes the template's last item. Each assignment ends in its own comma, so they are joined
  // with nothing between; without keywords the item is empty.
  arguments.emplace_back(Join(formatList, ""));
  return WithAsciiParentheses(CompositeFormat(Fields::fieldsValue()[ft], arguments));
}

// "SkillLv+band(1,2)" becomes "SkillLv()+band(1,2)". Full-width parentheses are converted first,
// because the test for an existing call looks for the ASCII one.
std::string FormulaToStr::GetClientFormulaStr(std::string_view method) {
  const std::string text = WithAsciiParentheses(method);
  std::string result;
  for (std::string_view rest = text; !rest.empty();) {
    const size_t keywordSize = LongestKeywordAtStart(rest);
    // Text that is no keyword is copied byte by byte, which leaves multi-byte characters intact.
    const size_t taken = keywordSize > 0 ? keywordSize : 1;
    result += rest.substr(0, taken);
    rest.remove_prefix(taken);
    if (keywordSize > 0 && !rest.starts_with('(')) {
      result += "()";
    }
  }
  return result;
}

// Returns what stands between the first parenthesis from `index` on and the one that closes it:
// "band((1),2)+(3)" gives "(1),2". Without an opening or a matching closing parenthesis the result
// is empty.
std::string FormulaToStr::GetFormulaParameterStr(std::string_view s, size_t index) {
  const size_t open = s.find('(', index);
  size_t depth = 0;
  for (size_t i = open; i < s.size(); ++i) {
    if (s[i] == '(') {
      ++depth;
    } else if (s[i] == ')' && --depth == 0) {
      return std::string(s.substr(open + 1, i - open - 1));
    }
  }
  return {};
}

// Reads one group and, by recursion, those inside it. A nested call starts with `index` on the
// opening parenthesis and leaves it on the closing one, which the caller's loop then steps over.
// Nesting deeper than MAX_DEPTH is refused.
bool FormulaToStr::GetFormulaParameterStr(std::string_view s, size_t& index, MethodNode& p,
                                          int depth) {
  const bool isRoot = depth == 0;
  p.offset = isRoot ? index : index + 1;
  if (depth > MAX_DEPTH || p.offset > s.size()) {
    return false;
  }
  for (index = p.offset; index < s.size() && s[index] != ')'; ++index) {
    if (s[index] == '(' && !GetFormulaParameterStr(s, index, p.child.emplace_back(), depth + 1)) {
      return false;
    }
  }
  p.method = s.substr(p.offset, index - p.offset);
  const bool closed = index < s.size();
  // A nested group has to end at a parenthesis and the root at the end of the text, so both "(1"
  // and "1)" are rejected.
  return closed != isRoot;
}

}  // namespace gannet::skills
