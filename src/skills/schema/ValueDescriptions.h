/*
 * Declares the descriptions for numbers, booleans, strings and nested objects. The number kinds
 * share one template that differs by kind, value type and parser, while the others are classes of
 * their own because their Lua form needs extra work. Every class can be built empty or from a
 * DescriptionSource, and clones itself as its own type.
 */
#pragma once

#include "skills/schema/DescriptionBase.h"

namespace gannet::skills {

// The kinds that hold one plain value.

template <DescriptionPropertyType KIND, class T, std::optional<T> (*Parse)(std::string_view)>
class NumberDescription : public DescriptionBase {
public:
  NumberDescription() = default;
  explicit NumberDescription(const DescriptionSource& source) {
    // The kind, the stored type and the parser are fixed together by the alias, so they must agree
    // there: Long pairs int64_t with TryParseInt64.
    Initialize(KIND, TryParseValue<T, Parse>, source);
  }

  // Names the instantiated type, so cloning a LongDescription yields a LongDescription again.
  std::shared_ptr<IDescription> Clone() const override { return CloneAs<NumberDescription>(); }
};

using IntDescription = NumberDescription<DescriptionPropertyType::Int, int, TryParseInt>;
using LongDescription = NumberDescription<DescriptionPropertyType::Long, int64_t, TryParseInt64>;
using FloatDescription = NumberDescription<DescriptionPropertyType::Float, float, TryParseFloat>;
using DoubleDescription =
    NumberDescription<DescriptionPropertyType::Double, double, TryParseDouble>;

class BoolDescription : public DescriptionBase {
public:
  BoolDescription() = default;
  explicit BoolDescription(const DescriptionSource& source);

  // Overridden because Lua accepts just the lower-case spellings.
  std::string FormatLuaString(const IProperty& value) const override;
  std::shared_ptr<IDescription> Clone() const override { return CloneAs<BoolDescription>(); }
};

class StringDescription : public DescriptionBase {
public:
  StringDescription() = default;
  explicit StringDescription(const DescriptionSource& source);

  // Overridden because a bare word in Lua would be read as a variable name.
  std::string FormatLuaString(const IProperty& value) const override;
  std::shared_ptr<IDescription> Clone() const override { return CloneAs<StringDescription>(); }
};

// Its value is a shared pointer to a nested DynamicProperty. It has no label.
class ObjectDescription : public DescriptionBase {
public:
  ObjectDescription() = default;
  explicit ObjectDescription(const DescriptionSource& source);

  // Drops the text it is given.
  void InitDescription(std::string_view) override {}
  std::string FormatLuaString(const IProperty& value) const override;
  std::shared_ptr<IDescription> Clone() const override;

  // Shared element by element with clones, so changing an element affects them as well.
  DescriptionList descriptions;
};

}  // namespace gannet::skills
