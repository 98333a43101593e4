/*
 * Writes values as text for two readers: Lua source for the client and name=>value pairs for the
 * server. LuaForm picks the form by the type held in an ExportValue, and Entry puts indentation
 * and a lead such as the name in front. The two call each other for nested lists, one level deeper
 * each time. AppendLine and AppendEntry add the line break; the other functions leave that to the
 * caller.
 */
#include "maps/editor/ExportTools.h"

#include <fmt/ranges.h>

#include "platform/base/Exception.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace gannet {
namespace {

std::string Entry(int depth, std::string_view lead, const ExportValue& value);

// The client's forms of the values.
struct LuaForm {
  std::string operator()(std::monostate) const { return {}; }
  // Plain booleans are written by their own overload below; one inside an ExportValue ends here
  // and throws.
  std::string operator()(bool) const { throw InvalidCastException("a boolean is no list"); }
  std::string operator()(int number) const { return std::to_string(number); }
  std::string operator()(float number) const { return FormatGeneral(number); }
  std::string operator()(const Table& table) const {
    return fmt::format("{{{}}}", fmt::join(table.t, ","));
  }
  std::string operator()(const Vector3& v) const {
    return fmt::format(" {{ {},{},{} }} ", (*this)(v.x), (*this)(v.y), (*this)(v.z));
  }
  std::string operator()(const std::string& text) const {
    // The double quotes are cut off and single ones put on, so single quotes inside need a
    // backslash: it's becomes 'it\'s'.
    const std::string quoted = QuoteForLua(text);
    return "'" + Replace(quoted.substr(1, quoted.size() - 2), "'", "\\'") + "'";
  }
  std::string operator()(const std::vector<ExportValue>& list) const {
    // Each element ends in a comma, the last too, which Lua allows. At depth 0 the numbers 1 and 2
    // stay on one line, each with four spaces of indentation in front.
    std::string text = " { ";
    for (const ExportValue& element : list) {
      // A missing element still needs a word, or the commas would meet.
      text += Entry(depth + 1, element.index() == 0 ? "nil" : "", element) + ",";
    }
    return text + " }";
  }

  int depth = 0;
};

std::string Entry(int depth, std::string_view lead, const ExportValue& value) {
  return ExportTools::OffsetString(depth, lead) +
         std::visit(LuaForm{depth}, static_cast<const ExportValue::variant&>(value));
}

void AppendNamed(std::string& text, std::string_view name, std::string_view form) {
  text.append(name).append(" = ").append(form);
}

}  // namespace

std::string ExportTools::AppendDepthClient(int depth) {
  // Four spaces a level, so depth 2 gives eight; a negative depth counts as 0.
  return std::string(4 * CheckedCount(std::max(depth, 0)), ' ');
}

std::string ExportTools::OffsetString(int depth, std::string_view str) {
  return AppendDepthClient(depth).append(str);
}

std::string ExportTools::FormatObjectToClient(int depth, std::string_view name,
                                              const ExportValue& value, bool isEnd) {
  // Tables and missing values go without a name. An int 5 named hp at depth 1 becomes four spaces
  // and hp = 5, with a closing comma unless isEnd is set.
  const bool named =
      !std::holds_alternative<std::monostate>(value) && !std::holds_alternative<Table>(value);
  return Entry(depth, named ? std::string(name) + " = " : "", value) + (isEnd ? "" : ",");
}

void ExportTools::FormatObjectToClient(std::string& text, std::string_view name,
                                       const std::string& value) {
  AppendNamed(text, name, LuaForm()(value));
}

void ExportTools::FormatObjectToClient(std::string& text, std::string_view name, bool value) {
  AppendNamed(text, name, value ? "true" : "false");
}

void ExportTools::FormatObjectToClient(std::string& text, std::string_view name, int value) {
  AppendNamed(text, name, LuaForm()(value));
}

void ExportTools::FormatObjectToClient(std::string& text, std::string_view name, float value) {
  AppendNamed(text, name, LuaForm()(value));
}

void ExportTools::FormatObjectToClient(std::string& text, std::string_view name, Vector3 value) {
  AppendNamed(text, name, LuaForm()(value));
}

std::string ExportTools::FormatObjectToServer(int /*depth*/, std::string_view name,
                                              const ExportValue& value, bool isEnd) {
  std::string text;
  // Only an int gets its name here, as in hp=>5; a Table is braces alone, and other kinds add
  // nothing before the comma.
  if (const int* number = std::get_if<int>(&value)) {
    FormatObjectToServer(text, name, *number);
  } else if (const Table* table = std::get_if<Table>(&value)) {
    text = LuaForm()(*table);
  }
  return isEnd ? text : text + ",";
}

void ExportTools::FormatObjectToServer(std::string& text, std::string_view name, int value) {
  text += fmt::format("{}=>{}", name, value);
}

void ExportTools::AppendLine(std::string& text, int depth, std::string_view line) {
  text += OffsetString(depth, line) + "\n";
}

void ExportTools::AppendEntry(std::string& text, int depth, std::string_view name,
                              const ExportValue& value, bool isEnd) {
  text += FormatObjectToClient(depth, name, value, isEnd) + "\n";
}

}  // namespace gannet
