/*
 * Fills a description from its source and copies the shared fields into clones. `ReadSource` sets
 * the plain fields first, because the two virtual Init calls that follow may read the name and the
 * type.
 */
#include "skills/schema/DescriptionBase.h"

#include "platform/base/Text.h"

namespace gannet::skills {

std::string LuaLiteral(std::string_view text) {
  const std::string quoted = QuoteForLua(text);
  // Drops the outer double quotes. The text a"b'c is quoted as "a\"b'c" and leaves here as
  // 'a"b\'c'.
  const std::string_view body = std::string_view(quoted).substr(1, quoted.size() - 2);
  // Between single quotes it is the other kind of quote that needs its backslash.
  return "'" + Replace(Replace(body, "\\\"", "\""), "'", "\\'") + "'";
}

bool DescriptionBase::TryParseString(std::string_view text, std::string& value) {
  value = text;
  return true;
}

void DescriptionBase::InitDescription(std::string_view text) {
  description = text.empty() ? name : text;
}

bool DescriptionBase::InitDefaultValue(std::string_view text) {
  return !text.empty() && defaultValue && defaultValue->TryParse(text);
}

void DescriptionBase::ReadSource(DescriptionPropertyType kind, const DescriptionSource& source) {
  name = source.name;
  type = KindName(kind);
  color = source.color;
  readOnly = source.readOnly;
  // This must come before the default value, which option kinds look up in the list that this text
  // supplies.
  InitDescription(source.description);
  InitDefaultValue(source.defaultText);
}

void DescriptionBase::CloneInto(IDescription& copy) const {
  copy.type = type;
  copy.description = description;
  copy.readOnly = readOnly;
  copy.color = color;
  // Only the pointer is copied, so setting the default through one description changes it for the
  // other.
  copy.defaultValue = defaultValue;
}

}  // namespace gannet::skills
