#pragma once

#include <functional>
#include <map>
#include <optional>

#include "skills/schema/DescriptionBase.h"

namespace gannet::skills {

// The base of the kinds whose description text is an option list: "Title{a;b}", or "^Title" for the
// list of a value template. Their value is an int.
class OptionDescription : public DescriptionBase {
public:
  // Null until a list has been read. Shared with the template it came from, and with clones.
  using TextList = std::shared_ptr<std::vector<std::string>>;

  void InitDescription(std::string_view text) override;

  TextList nameList;

protected:
  void InitializeOptions(DescriptionPropertyType kind, const DescriptionSource& source);
  // Whether `text` can be looked up in the options; logs `complaint` when they are missing.
  bool CanReadDefault(std::string_view text, std::string_view complaint) const;
  std::optional<int> PositionOf(std::string_view displayName) const;
  virtual void ShareOptions(const OptionDescription& from);

private:
  virtual void ReadEntries(const std::vector<std::string_view>& entries) = 0;
  void ReadTemplate(std::string_view title);
};

// One choice among "value.name" entries. What is stored, and exported, is the position.
class EnumDescription : public OptionDescription {
public:
  EnumDescription() = default;
  explicit EnumDescription(const DescriptionSource& source);

  // A number, or a display name.
  bool InitDefaultValue(std::string_view text) override;
  std::shared_ptr<IDescription> Clone() const override {
    return CloneWithOptions<EnumDescription>();
  }

  TextList valueList;
  std::map<int, DescriptionList> EnumObjectDescriptions;
  // For an editing host to call: the new value, the old one and the descriptions concerned.
  std::function<void(int, int, const DescriptionList&)> onValueChange;

protected:
  bool ReadPosition(std::string_view text);

  template <class Kind>
  std::shared_ptr<Kind> CloneWithOptions() const {
    auto copy = CloneAs<Kind>();
    copy->valueList = valueList;
    copy->nameList = nameList;
    return copy;
  }

private:
  virtual std::string DisplayName(std::string_view value, std::string_view label) const;
  void ReadEntries(const std::vector<std::string_view>& entries) override;
  void ShareOptions(const OptionDescription& from) override;
};

// An Enum that exports the option's value as a text.
class StringEnumDescription : public EnumDescription {
public:
  StringEnumDescription() = default;
  explicit StringEnumDescription(const DescriptionSource& source);

  bool InitDefaultValue(std::string_view text) override;
  // A position outside the list exports the empty text.
  std::string FormatLuaString(const IProperty& value) const override;
  std::shared_ptr<IDescription> Clone() const override {
    return CloneWithOptions<StringEnumDescription>();
  }

private:
  std::string DisplayName(std::string_view value, std::string_view label) const override;
};

// Any number of named options, as bits. Option number n is bit n - 1.
class BitDescription : public OptionDescription {
public:
  BitDescription() = default;
  explicit BitDescription(const DescriptionSource& source);

  // "all", "0", or option numbers and names joined by "|".
  bool InitDefaultValue(std::string_view text) override;
  std::shared_ptr<IDescription> Clone() const override;

private:
  void ReadEntries(const std::vector<std::string_view>& entries) override;
  int ParseBits(std::string_view text) const;
};

}  // namespace gannet::skills
