/*
 * Fills an object's bag of property values from the descriptions of its class, and writes the bag
 * as the fields of a Lua table. Each value starts as a clone of the default, because the
 * descriptions are shared between objects while each object changes its own values.
 */
#include "skills/schema/DynamicProperty.h"

#include "platform/base/Exception.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Text.h"
#include "skills/schema/PropertyDescription.h"

namespace gannet::skills {

DynamicProperty::DynamicProperty(std::shared_ptr<const DescriptionList> descriptions)
    : description(std::move(descriptions)) {
  for (const auto& item : Require(description)) {
    dynamicProperty.Store(item->name, Require(item->defaultValue).Clone());
  }
}

bool DynamicProperty::TryParse(std::string_view, std::shared_ptr<DynamicProperty>& value) {
  value = std::make_shared<DynamicProperty>();
  return false;
}

std::string DynamicProperty::ToString() const {
  // An Object value is itself a bag, so bags can nest and this call can recur through
  // `FormatLuaString`.
  CheckStackDepth();
  if (!description) {
    return {};
  }
  // Of two descriptions with one name, the later gave the value.
  OrderedMap<std::string, const IDescription*> byName;
  for (const auto& item : *description) {
    byName[item->name] = item.get();
  }
  std::vector<std::string> fields;
  for (const auto& [name, item] : byName) {
    // A described name that has no value in the bag is left out of the text.
    if (const auto value = dynamicProperty[name]) {
      fields.push_back("[" + LuaLiteral(name) + "]=" + item->FormatLuaString(*value));
    }
  }
  return Join(fields, ",");
}

BaseDynamicProperty::BaseDynamicProperty(std::string_view className)
    : dynamicProperty(PropertyDescription::CreateObject(className)) {}

}  // namespace gannet::skills
