#pragma once

#include <string>
#include <vector>

#include "core/editor/Attribute.h"

namespace gannet {

// Marks a class as the editor of the objects of another.
class XObjectEditorsAttribute : public Attribute {
public:
  explicit XObjectEditorsAttribute(const Type* t) : targetType(t) {}

  const Type* TargetType() const { return targetType; }

private:
  const Type* targetType;
};

// Offers a class in the creation menu of its base classes, and in filtered menu j when flag j is
// set.
class XCustomMenuAttribute : public XObjectEditorsAttribute {
public:
  XCustomMenuAttribute(std::string n, const Type* t, std::vector<bool> fliters = {})
      : XObjectEditorsAttribute(t), fliterType(std::move(fliters)), name(std::move(n)) {}
  explicit XCustomMenuAttribute(std::string n, std::vector<bool> fliters = {})
      : XCustomMenuAttribute(std::move(n), nullptr, std::move(fliters)) {}
  explicit XCustomMenuAttribute(const Type* t, std::vector<bool> fliters = {})
      : XCustomMenuAttribute({}, t, std::move(fliters)) {}

  const std::string& Name() const { return name; }

  std::vector<bool> fliterType;

private:
  std::string name;
};

}  // namespace gannet
