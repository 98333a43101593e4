/*
 * Reads option lists out of description texts, and turns default texts into ints that refer to
 * those options. Enum and StringEnum keep a position in the list, while Bit keeps a mask. The list
 * has to be read before the default, because names in a default are matched against `nameList`. A
 * template lends its lists by pointer, so they are shared and not copied. A missing list is logged
 * and leaves the default value alone, while a malformed one throws.
 */
#include "skills/schema/OptionDescriptions.h"

#include <algorithm>

#include "platform/base/Console.h"
#include "platform/base/Exception.h"
#include "platform/base/Text.h"
#include "skills/schema/PropertyDescription.h"

namespace gannet::skills {

void OptionDescription::InitDescription(std::string_view text) {
  const size_t open = text.find('{');
  const size_t close = text.find('}');
  if (text.empty()) {
    Console::LogError("Enum描述不能为空");
  } else if (text.starts_with('^')) {
    // The caret is tested before the braces, so a template's title may contain braces.
    ReadTemplate(text.substr(1));
  } else if (open == text.npos) {
    Console::LogError("动态数据枚举列表没有配置");
  } else if (close == text.npos || close < open) {
    // Only the first brace of each kind counts, so "a}b{c}" ends here too.
    throw FormatException("the option list \"{}\" is not closed", text);
  } else {
    // For "Size{1.Small;2.Big}" the braces are at 4 and 18, which gives the title "Size" and the
    // 13 characters "1.Small;2.Big". Text after the closing brace is ignored.
    description = text.substr(0, open);
    ReadEntries(Split(text.substr(open + 1, close - open - 1), ";"));
  }
}

void OptionDescription::InitializeOptions(DescriptionPropertyType kind,
                                          const DescriptionSource& source) {
  Initialize(kind, TryParseValue<int, TryParseInt>, source);
}

bool OptionDescription::CanReadDefault(std::string_view text, std::string_view complaint) const {
  // An empty text just means that there is no default, so it is not logged.
  if (!text.empty() && !nameList) {
    Console::LogError(complaint);
  }
  return !text.empty() && nameList && defaultValue;
}

std::optional<int> OptionDescription::PositionOf(std::string_view displayName) const {
  // Callers must have passed `CanReadDefault`, since `nameList` is dereferenced unchecked. Of
  // equal names the first wins.
  const auto found = std::ranges::find(*nameList, displayName);
  if (found == nameList->end()) {
    return std::nullopt;
  }
  return static_cast<int>(found - nameList->begin());
}

void OptionDescription::ShareOptions(const OptionDescription& from) {
  description = from.description;
  nameList = from.nameList;
}

void OptionDescription::ReadTemplate(std::string_view title) {
  // Relies on `type` being set already. The cast gives null for a template that is not an option
  // list, which is then logged like a missing one.
  const auto found =
      std::dynamic_pointer_cast<OptionDescription>(PropertyDescription::GetTemplate(type, title));
  if (found) {
    ShareOptions(*found);
  } else {
    Console::LogError(fmt::format("找不到对应模板, type:{0}, name:{1}", type, title));
  }
}

EnumDescription::EnumDescription(const DescriptionSource& source) {
  InitializeOptions(DescriptionPropertyType::Enum, source);
}

bool EnumDescription::InitDefaultValue(std::string_view text) {
  return CanReadDefault(text, "Enum数据错误") && ReadPosition(text);
}

// A number is the position itself, not an option's value: with "5.Low;7.High" both "1" and
// "High(7)" select High. A text that is neither gives false.
bool EnumDescription::ReadPosition(std::string_view text) {
  if (defaultValue->TryParse(text)) {
    return true;
  }
  const std::optional<int> position = PositionOf(text);
  return position && defaultValue->Set(*position);
}

std::string EnumDescription::DisplayName(std::string_view value, std::string_view label) const {
  return fmt::format("{1}({0})", value, label);
}

void EnumDescription::ReadEntries(const std::vector<std::string_view>& entries) {
  // New lists are made instead of clearing the old ones, which a template or a clone may still
  // share.
  valueList = std::make_shared<std::vector<std::string>>();
  nameList = std::make_shared<std::vector<std::string>>();
  for (std::string_view entry : entries) {
    const auto parts = Split(entry, ".");
    // Parts after the second are dropped, so neither a value nor a label can contain a dot.
    if (parts.size() < 2) {
      throw FormatException("the option \"{}\" is not value.name", entry);
    }
    valueList->emplace_back(parts[0]);
    nameList->push_back(DisplayName(parts[0], parts[1]));
  }
}

void EnumDescription::ShareOptions(const OptionDescription& from) {
  // Throws if the template is not an Enum kind, since names without their values would be of no
  // use to an export.
  const auto& source = dynamic_cast<const EnumDescription&>(from);
  OptionDescription::ShareOptions(source);
  valueList = source.valueList;
  EnumObjectDescriptions = source.EnumObjectDescriptions;
}

// The base is built by its default constructor, so the source is read once, with this class's
// `DisplayName` in force.
StringEnumDescription::StringEnumDescription(const DescriptionSource& source) {
  InitializeOptions(DescriptionPropertyType::StringEnum, source);
}

bool StringEnumDescription::InitDefaultValue(std::string_view text) {
  return CanReadDefault(text, "选项数据错误") && ReadPosition(text);
}

std::string StringEnumDescription::FormatLuaString(const IProperty& value) const {
  // With the values "a" and "b", position 1 exports 'b'.
  const int position = value.Value<int>();
  return LuaLiteral(valueList && InRange(*valueList, position) ? (*valueList)[position] : "");
}

// Schemas name their defaults by this text, doubled parenthesis and all.
std::string StringEnumDescription::DisplayName(std::string_view value,
                                               std::string_view label) const {
  return fmt::format("{1}({0}))", value, label);
}

BitDescription::BitDescription(const DescriptionSource& source) {
  InitializeOptions(DescriptionPropertyType::Bit, source);
}

bool BitDescription::InitDefaultValue(std::string_view text) {
  // The check comes first because `ParseBits` may search `nameList`. Even "all" and "0" are
  // therefore refused without a list.
  return CanReadDefault(text, "选项数据错误") && defaultValue->Set(ParseBits(text));
}

std::shared_ptr<IDescription> BitDescription::Clone() const {
  auto copy = CloneAs<BitDescription>();
  copy->nameList = nameList;
  return copy;
}

void BitDescription::ReadEntries(const std::vector<std::string_view>& entries) {
  nameList = std::make_shared<std::vector<std::string>>(entries.begin(), entries.end());
}

int BitDescription::ParseBits(std::string_view text) const {
  if (Trim(text) == "all") {
    // All 32 bits are set, including those beyond the listed options.
    return -1;
  }
  // In the loop below a number selects a bit, so a lone 0 would not give the empty mask there.
  if (Trim(text) == "0") {
    return 0;
  }
  uint32_t bits = 0;
  for (std::string_view part : Split(text, "|")) {
    std::optional<int> number = TryParseInt(part);
    // Numbers are tried before names. A part that is neither adds no bit and does not fail the
    // rest.
    if (!number) {
      number = PositionOf(part);
    }
    if (number) {
      // "1|3" sets bits 0 and 2, which makes 5. The unsigned remainder keeps the shift between 0
      // and 31 for every number, so 33 sets bit 0 again.
      bits |= 1u << ((static_cast<uint32_t>(*number) - 1) % 32);
    }
  }
  return static_cast<int>(bits);
}

}  // namespace gannet::skills
