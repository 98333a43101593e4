/*
 * Converts property kinds to names and back through one table. A name's place in the table is the
 * number of its enumerator, so both lists must keep the same order, with Unknown last to serve
 * numbers outside the table.
 */
#include "skills/schema/DescriptionPropertyType.h"

#include <algorithm>
#include <array>

#include "platform/base/Exception.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace gannet::skills {

namespace {

constexpr std::array<std::string_view, 12> NAMES{"Int",        "Long",   "Bool",   "Float",
                                                 "Double",     "String", "Enum",   "Bit",
                                                 "StringEnum", "Table",  "Object", "Unknown"};

}  // namespace

std::string_view KindName(DescriptionPropertyType kind) {
  const int index = static_cast<int>(kind);
  return InRange(NAMES, index) ? NAMES[index] : NAMES.back();
}

DescriptionPropertyType ParseKind(std::string_view text) {
  if (const auto name = std::ranges::find(NAMES, Trim(text)); name != NAMES.end()) {
    return static_cast<DescriptionPropertyType>(name - NAMES.begin());
  }
  // The number is not checked against the table: 40 is accepted, and `KindName` then calls it
  // Unknown.
  if (const auto number = TryParseInt(text)) {
    return static_cast<DescriptionPropertyType>(*number);
  }
  throw FormatException("\"{}\" is not a property kind", text);
}

}  // namespace gannet::skills
