#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Numbers.h"

namespace gannet {

template <class T>
class TProperty;

// One typed value of a property bag, seen without its type.
class IProperty {
public:
  virtual ~IProperty() = default;

  virtual std::string ToString() const = 0;
  // The same value and parser. A value that is a pointer is shared, not copied.
  virtual std::shared_ptr<IProperty> Clone() const = 0;
  // Sets the value from text. A rejected text leaves whatever the parser wrote.
  virtual bool TryParse(std::string_view s) = 0;

  // The default of T unless T is the very type of the value.
  template <class T>
  T Value() const {
    const auto* typed = dynamic_cast<const TProperty<T>*>(this);
    return typed ? typed->value : T();
  }

  // False, and no change, unless T is the very type of the value.
  template <class T>
  bool Set(T t) {
    auto* typed = dynamic_cast<TProperty<T>*>(this);
    if (typed) {
      typed->value = std::move(t);
    }
    return typed != nullptr;
  }
};

// A value with, optionally, the parser of its type. T is bool, a number, std::string or a shared
// pointer to something that has `ToString`.
template <class T>
class TProperty : public IProperty {
public:
  using TryParseMethod = bool (*)(std::string_view s, T& t);

  TProperty() = default;
  explicit TProperty(TryParseMethod parseMethod) : parseMethod(parseMethod) {}
  explicit TProperty(T t, TryParseMethod parseMethod = nullptr)
      : value(std::move(t)), parseMethod(parseMethod) {}

  std::string ToString() const override {
    if constexpr (std::same_as<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::integral<T>) {
      return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
      return FormatGeneral(value);
    } else if constexpr (std::same_as<T, std::string>) {
      return value;
    } else {
      return value ? value->ToString() : std::string();
    }
  }

  std::shared_ptr<IProperty> Clone() const override { return std::make_shared<TProperty>(*this); }

  bool TryParse(std::string_view s) override {
    if (!parseMethod) {
      value = T();
      return false;
    }
    return parseMethod(s, value);
  }

  T value{};
  TryParseMethod parseMethod = nullptr;
};

}  // namespace gannet
