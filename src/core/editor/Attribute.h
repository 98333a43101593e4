#pragma once

#include <memory>
#include <vector>

namespace gannet {

class Type;

// An annotation on a described class, for editor tools to find. It lives as long as the process.
class Attribute {
public:
  using List = std::vector<std::shared_ptr<const Attribute>>;

  virtual ~Attribute() = default;

  // Call it where the class is described.
  static void Declare(const Type& type, std::shared_ptr<const Attribute> attribute);

  // In the order of their declaration; the class's own come before those of its base classes.
  static List Of(const Type& type, bool inherited);

  // The first A that the class itself declares, or null.
  template <class A>
  static const A* Find(const Type& type) {
    for (const auto& attribute : Of(type, false)) {
      if (const auto* match = dynamic_cast<const A*>(attribute.get())) {
        return match;
      }
    }
    return nullptr;
  }
};

}  // namespace gannet
