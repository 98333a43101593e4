#pragma once

#include <string>
#include <string_view>

namespace gannet {

// A shader property, given by its name or by the number that `Shader::PropertyToID` gave for it.
// Making one from a name is a hash look-up, so code that runs every frame keeps it in a static.
struct PropertyId {
  PropertyId() = default;
  PropertyId(int number) : value(number) {}
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  // Empty for a number that no name has.
  const std::string& Name() const;

  auto operator<=>(const PropertyId&) const = default;

  int value = 0;  // no name has 0
};

enum class PropertyKind { Float, Color, Vector, Texture };

}  // namespace gannet
