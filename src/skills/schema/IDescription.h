#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/properties/TProperty.h"
#include "platform/base/Color.h"

namespace gannet::skills {

// What a schema says about one property. The registry and every bag of the class share it.
class IDescription {
public:
  virtual ~IDescription() = default;

  // The value as a Lua literal.
  virtual std::string FormatLuaString(const IProperty& value) const = 0;
  // The copy has no name, and shares the default value and any option lists.
  virtual std::shared_ptr<IDescription> Clone() const = 0;
  // Ties this property to an earlier one of its file; `other` may be null.
  virtual void Bind(const std::shared_ptr<IDescription>& other) = 0;
  virtual std::string ToString() const = 0;

  // The key of the value in a bag.
  std::string name;
  // The name of the kind.
  std::string type;
  // The label, or the title of an option list.
  std::string description;
  bool readOnly = false;
  Color color = Color::WHITE;
  std::shared_ptr<IProperty> defaultValue;
};

// The single-quoted Lua literal that reads back as exactly this text.
std::string LuaLiteral(std::string_view text);

using DescriptionList = std::vector<std::shared_ptr<IDescription>>;

}  // namespace gannet::skills
