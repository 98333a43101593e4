/*
 * Connects the plain value kinds to their parsers and writes their values as Lua source. Each
 * constructor passes a kind and a parse function to Initialize, and FormatLuaString adapts the
 * value's text to Lua syntax.
 */
#include "skills/schema/ValueDescriptions.h"

#include "platform/base/Text.h"
#include "skills/schema/DynamicProperty.h"

namespace gannet::skills {

BoolDescription::BoolDescription(const DescriptionSource& source) {
  Initialize(DescriptionPropertyType::Bool, TryParseValue<bool, TryParseBool>, source);
}

std::string BoolDescription::FormatLuaString(const IProperty& value) const {
  // Lua's boolean keywords are lower case, so "True" must become "true".
  return ToLower(value.ToString());
}

StringDescription::StringDescription(const DescriptionSource& source) {
  Initialize(DescriptionPropertyType::String, TryParseString, source);
}

std::string StringDescription::FormatLuaString(const IProperty& value) const {
  return LuaLiteral(value.ToString());
}

ObjectDescription::ObjectDescription(const DescriptionSource& source) {
  Initialize(DescriptionPropertyType::Object, DynamicProperty::TryParse, source);
}

std::string ObjectDescription::FormatLuaString(const IProperty& value) const {
  return "{" + value.ToString() + "}";
}

std::shared_ptr<IDescription> ObjectDescription::Clone() const {
  auto copy = CloneAs<ObjectDescription>();
  // Copies the list but not its elements, so both objects refer to the same nested descriptions.
  copy->descriptions = descriptions;
  return copy;
}

}  // namespace gannet::skills
