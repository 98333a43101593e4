#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "skills/schema/DescriptionPropertyType.h"
#include "skills/schema/IDescription.h"

namespace gannet::skills {

// What a description is made from.
struct DescriptionSource {
  std::string_view name;
  std::string_view description;
  std::string_view defaultText = {};
  bool readOnly = false;
  Color color = Color::WHITE;
};

// The behaviour that the kinds of description share.
class DescriptionBase : public IDescription {
public:
  // Parsers for value holders. The number and boolean ones write zero when they fail.
  static bool TryParseString(std::string_view text, std::string& value);
  template <class T, std::optional<T> (*Parse)(std::string_view)>
  static bool TryParseValue(std::string_view text, T& value) {
    const std::optional<T> parsed = Parse(text);
    value = parsed.value_or(T());
    return parsed.has_value();
  }

  void Bind(const std::shared_ptr<IDescription>&) override {}
  std::string ToString() const override { return name; }
  std::string FormatLuaString(const IProperty& value) const override { return value.ToString(); }

  virtual void InitDescription(std::string_view text);
  // The empty text changes nothing and gives false.
  virtual bool InitDefaultValue(std::string_view text);

protected:
  // For the constructor of the most derived kind, from which the two Init operations reach their
  // overrides.
  template <class T>
  void Initialize(DescriptionPropertyType kind, bool (*parser)(std::string_view, T&),
                  const DescriptionSource& source) {
    defaultValue = std::make_shared<TProperty<T>>(parser);
    ReadSource(kind, source);
  }

  // A new `Kind` with the shared fields of this description.
  template <class Kind>
  std::shared_ptr<Kind> CloneAs() const {
    auto copy = std::make_shared<Kind>();
    CloneInto(*copy);
    return copy;
  }

private:
  void ReadSource(DescriptionPropertyType kind, const DescriptionSource& source);
  void CloneInto(IDescription& copy) const;
};

}  // namespace gannet::skills
