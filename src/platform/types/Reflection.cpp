/*
 * Looks up, walks and instantiates described types at run time, on top of the catalogue that Type
 * keeps. Inheritance follows only the first entry of `bases`, so whatever is listed after it does
 * not count.
 */
#include "platform/types/Reflection.h"

namespace gannet {
namespace {

// Strict: a type does not derive from itself, so SubclassesOf leaves `base` out of its result.
bool DerivesFrom(const Type& type, const Type& base) {
  const Type* above = BaseClassOf(type);
  return above != nullptr && (above == &base || DerivesFrom(*above, base));
}

}  // namespace

const Type* FindTypeByFullName(std::string_view fullName) {
  const Type* type = Type::Find(fullName);
  // Find falls back to short names, so `Transform` may yield `Engine.Transform`; the comparison
  // turns that into null.
  return type != nullptr && type->name == fullName ? type : nullptr;
}

std::vector<const Type*> SubclassesOf(const Type& base) {
  std::vector<const Type*> found;
  for (const Type* type : Type::All()) {
    if (DerivesFrom(*type, base)) {
      found.push_back(type);
    }
  }
  return found;
}

const Type* BaseClassOf(const Type& type) {
  return type.bases.empty() ? nullptr : type.bases.front();
}

Value CreateInstance(const Type& type) {
  const Type* component = Type::Find("Engine.Component");
  if (type.create == nullptr || (component != nullptr && type.IsA(*component))) {
    throw InvalidOperationException("{} cannot be created by itself", type.name);
  }
  return type.create();
}

}  // namespace gannet
