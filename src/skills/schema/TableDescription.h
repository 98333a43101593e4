#pragma once

#include <map>
#include <optional>

#include "skills/schema/DescriptionBase.h"

namespace gannet::skills {

// The body of a Lua table whose fields depend on the option chosen in another property. Each option
// lists its fields in its name: "name[field:Kind,field:Kind]".
class TableDescription : public DescriptionBase {
public:
  using PropertyList = std::vector<std::shared_ptr<IProperty>>;

  TableDescription() = default;
  explicit TableDescription(const DescriptionSource& source);

  // Anything but an Enum or StringEnum is ignored.
  void Bind(const std::shared_ptr<IDescription>& other) override;
  // The values of the current option, joined by ",".
  std::string ToString() const override;
  std::string FormatLuaString(const IProperty& value) const override;
  std::shared_ptr<IDescription> Clone() const override { return CloneAs<TableDescription>(); }

  // Reads the field lists, and cuts them off the names.
  void InitBind(std::vector<std::string>& names);

  // Makes the option that `value` holds the current one, and parses the comma-separated
  // `initialValues` into its fields. True when there is exactly one for each field.
  bool BindObject(const std::shared_ptr<IProperty>& value,
                  std::optional<std::string_view> initialValues);

  // The fields and their values, by option position.
  std::map<int, DescriptionList> EnumObjectDescriptions;
  std::map<int, PropertyList> EnumObjectProperties;
  std::shared_ptr<IDescription> bindDescription;

  // The current option.
  std::shared_ptr<TProperty<int>> mBindProperty;
  int mCurIndex = -1;
  DescriptionList descriptionList;
  PropertyList propertiesList;
};

}  // namespace gannet::skills
