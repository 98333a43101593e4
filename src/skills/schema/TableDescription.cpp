/*
 * Gives a table property a different set of fields for each option of the enum it is bound to.
 * Bind takes the enum's option names, and InitBind parses the bracketed field lists out of them
 * into descriptions and default values keyed by option position. BindObject then selects a
 * position and fills its values from text, after which ToString can write them out. Bind therefore
 * has to come before BindObject, or no option is found.
 */
#include "skills/schema/TableDescription.h"

#include "platform/base/Exception.h"
#include "platform/base/StringMap.h"
#include "platform/base/Text.h"
#include "skills/schema/OptionDescriptions.h"
#include "skills/schema/PropertyDescription.h"

namespace gannet::skills {

namespace {

// "hp:Int" gives an Int named hp, and plain "hp" gives a Long. If an enum template of that kind
// has the field's name as its title, the shared template itself is used and not a copy.
std::shared_ptr<IDescription> DescribeField(std::string_view field) {
  const auto parts = Split(field, ":");
  const std::string_view name = parts[0];
  const std::string_view kind = parts.size() > 1 ? parts[1] : "Long";
  if (auto options = std::dynamic_pointer_cast<EnumDescription>(
          PropertyDescription::GetTemplate(kind, name))) {
    return options;
  }
  return PropertyDescription::CreateDescription(ParseKind(kind), name, name);
}

// For "Fire[dmg:Int,time:Float]" the brackets are at 4 and 23, the 18 characters between them give
// two fields, and the name shrinks to "Fire". A name without '[' is left alone and has no fields.
DescriptionList TakeFields(std::string& optionName) {
  const size_t open = optionName.find('[');
  const size_t close = optionName.find(']');
  if (open == std::string::npos) {
    return {};
  }
  if (close == std::string::npos || close < open) {
    throw FormatException("the field list of \"{}\" is not closed", optionName);
  }
  DescriptionList fields;
  for (std::string_view field :
       Split(std::string_view(optionName).substr(open + 1, close - open - 1), ",")) {
    fields.push_back(DescribeField(field));
  }
  // Done after the loop, because the field views point into this string. Text behind the closing
  // bracket goes too.
  optionName.resize(open);
  return fields;
}

}  // namespace

// The table's own value is plain text; FormatLuaString just adds the braces, so "1,2" becomes
// "{1,2}".
TableDescription::TableDescription(const DescriptionSource& source) {
  Initialize(DescriptionPropertyType::Table, TryParseString, source);
}

void TableDescription::Bind(const std::shared_ptr<IDescription>& other) {
  const auto options = std::dynamic_pointer_cast<EnumDescription>(other);
  if (!options) {
    return;
  }
  if (options->nameList) {
    // Works on the enum's own names, so the enum is left with the short ones.
    InitBind(*options->nameList);
  }
  bindDescription = options;
}

std::string TableDescription::ToString() const {
  std::vector<std::string> texts;
  for (const auto& property : propertiesList) {
    texts.push_back(property->ToString());
  }
  return Join(texts, ",");
}

std::string TableDescription::FormatLuaString(const IProperty& value) const {
  return "{" + value.ToString() + "}";
}

void TableDescription::InitBind(std::vector<std::string>& names) {
  EnumObjectDescriptions.clear();
  EnumObjectProperties.clear();
  for (int position = 0; position < std::ssize(names); ++position) {
    // An option without fields still gets an entry, which lets BindObject tell it from an unknown
    // position. The reference stays valid because map insertions do not move elements.
    const DescriptionList& fields = EnumObjectDescriptions[position] = TakeFields(names[position]);
    PropertyList& values = EnumObjectProperties[position];
    for (const auto& field : fields) {
      // Cloned so that editing a table's value leaves the field's default untouched.
      values.push_back(field->defaultValue->Clone());
    }
  }
}

bool TableDescription::BindObject(const std::shared_ptr<IProperty>& value,
                                  std::optional<std::string_view> initialValues) {
  if (!value || !initialValues) {
    return false;
  }
  mBindProperty = std::dynamic_pointer_cast<TProperty<int>>(value);
  // A property that holds no int gives -1, which is not a position, so the call ends with empty
  // lists.
  mCurIndex = mBindProperty ? mBindProperty->value : -1;
  descriptionList.clear();
  propertiesList.clear();
  if (!EnumObjectProperties.contains(mCurIndex)) {
    return false;
  }
  descriptionList = EnumObjectDescriptions[mCurIndex];
  // Copies pointers, not values: parsing below writes into the stored values, so an option keeps
  // them when another is chosen and it is selected again later.
  propertiesList = EnumObjectProperties[mCurIndex];

  const auto parts = Split(*initialValues, ",");
  // Surplus parts are ignored and fields without a part keep their value. "5,2" for three fields
  // sets the first two, and the differing counts give false.
  for (size_t i = 0; i < parts.size() && i < propertiesList.size(); ++i) {
    propertiesList[i]->TryParse(parts[i]);
  }
  return parts.size() == propertiesList.size();
}

}  // namespace gannet::skills
