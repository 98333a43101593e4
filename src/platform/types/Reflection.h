#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/types/Converter.h"

namespace gannet {

// Unlike `Type::Find`, it does not take the last part of a name for the whole.
const Type* FindTypeByFullName(std::string_view fullName);

// The described classes that derive from `base`, in the order of their description. Interfaces are
// not followed.
std::vector<const Type*> SubclassesOf(const Type& base);

// Null for an interface and for a root class.
const Type* BaseClassOf(const Type& type);

// A default instance. Raises for a class that has no default constructor, and for a component,
// which only a scene object can make.
Value CreateInstance(const Type& type);

// The same for a class that shared pointers own; null when the instance is no T.
template <class T>
std::shared_ptr<T> CreateShared(const Type& type) {
  const Value instance = CreateInstance(type);
  return Share(dynamic_cast<T*>(instance.GetInstance()));
}

}  // namespace gannet
