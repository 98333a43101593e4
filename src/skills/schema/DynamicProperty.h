#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/properties/XProperty.h"
#include "platform/types/Object.h"
#include "skills/schema/IDescription.h"

namespace gannet::skills {

// The values of one object's designer-defined properties, owned by that object.
class DynamicProperty {
public:
  DynamicProperty() = default;
  // Starts with a copy of every default value.
  explicit DynamicProperty(std::shared_ptr<const DescriptionList> descriptions);

  // The parser of Object values: gives a new empty set, and false.
  static bool TryParse(std::string_view text, std::shared_ptr<DynamicProperty>& value);

  // A name that is missing or of another type becomes a default value of type T.
  template <class T>
  T Value(std::string_view name) {
    return dynamicProperty.Get<T>(name, true);
  }

  bool TryUpdateProperty(std::string_view name, std::string_view text) {
    return dynamicProperty.Set(name, text);
  }

  std::shared_ptr<DynamicProperty> Clone() const {
    return std::make_shared<DynamicProperty>(*this);
  }

  // The described values as the body of a Lua table: "['hp']=100,['name']='x'".
  std::string ToString() const;

  const Type* classType = nullptr;
  // Shared with the registry.
  std::shared_ptr<const DescriptionList> description;
  XProperty dynamicProperty;
};

// The base of objects that carry the properties of their class's schema.
class BaseDynamicProperty : public Bindable {
public:
  // Null when the class has no schema.
  std::shared_ptr<DynamicProperty> dynamicProperty;

protected:
  // `className` is the short name of the most derived class, which names the schema file.
  explicit BaseDynamicProperty(std::string_view className);

  // Zero without a schema.
  template <class T>
  T PropertyValue(std::string_view name) const {
    return dynamicProperty ? dynamicProperty->Value<T>(name) : T();
  }
};

// The names of the properties that code reads.
struct CommonPropertyName {
  static constexpr std::string_view ID = "id";
  static constexpr std::string_view NAME = "name";
  static constexpr std::string_view SINGING_TIME = "singingTime";
  static constexpr std::string_view SKILL_TYPE = "skillType";
};

// An id and the GUID of the object that has it.
struct GuidData {
  GuidData Clone() const { return *this; }

  int64_t id = 0;
  std::string guid;
};

}  // namespace gannet::skills
