/*
 * Keeps the bag's ownership rule: copying clones the properties, while a lookup hands out the
 * stored pointer itself, so a write through it changes the bag.
 */
#include "core/properties/XProperty.h"

namespace gannet {

XProperty::XProperty(const XProperty& other) {
  for (const auto& [key, property] : other) {
    Store(key, property->Clone());
  }
}

// The parameter is already a full copy, so self-assignment keeps the values and a failed copy
// changes nothing.
XProperty& XProperty::operator=(XProperty other) {
  properties.swap(other.properties);
  return *this;
}

std::shared_ptr<IProperty> XProperty::operator[](std::string_view key) const {
  const auto* property = Find(properties, key);
  return property ? *property : nullptr;
}

void XProperty::Store(std::string_view key, std::shared_ptr<IProperty> property) {
  if (property) {
    properties[std::string(key)] = std::move(property);
  } else {
    properties.erase(std::string(key));
  }
}

bool XProperty::Set(std::string_view key, std::string_view value) {
  const auto property = (*this)[key];
  return property && property->TryParse(value);
}

}  // namespace gannet
