#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/properties/TProperty.h"
#include "platform/base/StringMap.h"

namespace gannet {

// A bag of named, typed values. It owns its properties: a copy of the bag holds clones of them.
// For one thread at a time.
class XProperty {
public:
  XProperty() = default;
  XProperty(const XProperty& other);
  XProperty(XProperty&&) = default;
  XProperty& operator=(XProperty other);

  // Null when the key is missing.
  std::shared_ptr<IProperty> operator[](std::string_view key) const;
  // Adds or replaces an entry; null removes it.
  void Store(std::string_view key, std::shared_ptr<IProperty> property);
  bool HasKey(std::string_view key) const { return properties.contains(key); }

  // The (key, property) pairs, in no particular order.
  auto begin() const { return properties.cbegin(); }
  auto end() const { return properties.cend(); }

  // Null when the key is missing or holds another type.
  template <class T>
  std::shared_ptr<TProperty<T>> GetProperty(std::string_view key) const {
    return std::dynamic_pointer_cast<TProperty<T>>((*this)[key]);
  }

  // With `cover`, an entry that is missing or of another type becomes a new one of type T.
  template <class T>
  T Get(std::string_view key, bool cover) {
    if (const auto property = GetProperty<T>(key)) {
      return property->value;
    }
    Set(key, T(), cover);
    return T();
  }

  template <class T>
  bool Set(std::string_view key, T value, bool cover) {
    if (const auto property = GetProperty<T>(key)) {
      property->value = std::move(value);
      return true;
    }
    if (cover) {
      Store(key, std::make_shared<TProperty<T>>(std::move(value)));
    }
    return cover;
  }

  // Writes or adds a value. False, and no change, when the key holds another type.
  template <class T>
  bool New(std::string_view key, T value) {
    return Set(key, std::move(value), !HasKey(key));
  }

  // Parses the text into an existing entry.
  bool Set(std::string_view key, std::string_view value);

  XProperty Clone() const { return *this; }
  void From(const XProperty& from) { *this = from; }

private:
  StringMap<std::shared_ptr<IProperty>> properties;
};

}  // namespace gannet
