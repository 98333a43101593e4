#pragma once

#include <string_view>

namespace gannet::skills {

// The kinds of dynamic property. Files write a kind by its name.
enum class DescriptionPropertyType {
  Int,
  Long,
  Bool,
  Float,
  Double,
  String,
  Enum,
  Bit,
  StringEnum,
  Table,
  Object,
  Unknown
};

std::string_view KindName(DescriptionPropertyType kind);

// A name, in its own letter case, or any number; white space around it is ignored. Anything else is
// a FormatException.
DescriptionPropertyType ParseKind(std::string_view text);

}  // namespace gannet::skills
