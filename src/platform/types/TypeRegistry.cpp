/*
 * Turns the bindings that the builder templates make into type descriptions: functions become
 * overloads, and variables a getter and setter pair, held under one member per name. The first
 * naming of a type adds it to the known types, and later calls extend the same description.
 * Defaults carry no name, so they must follow the function they belong to.
 */
#include "platform/types/TypeRegistry.h"
#include <algorithm>

namespace gannet {
namespace {

Overload MakeOverload(const detail::Binding& binding, Usage usage, bool isMethod) {
  Overload overload;
  // A read-only variable passes an empty binding as its setter, which has nothing to describe.
  if (binding.describe != nullptr) {
    binding.describe(overload);
  }
  std::memcpy(overload.target, binding.target, sizeof(overload.target));
  overload.targetType = binding.targetType;
  overload.usage = usage;
  overload.isMethod = isMethod;
  return overload;
}

Member& OwnMember(Type& type, const char* name) {
  const auto found = std::ranges::find(type.members, std::string_view(name), &Member::name);
  return found != type.members.end() ? *found : type.members.emplace_back(Member{name, &type});
}

}  // namespace

void TypeBuilder::AddFunction(const char* name, const detail::Binding& binding, Usage usage,
                              bool isMethod) {
  mLatest = &OwnMember(mType, name).overloads.emplace_back(MakeOverload(binding, usage, isMethod));
}

void TypeBuilder::AddVariable(const char* name, const detail::Binding& getter,
                              const detail::Binding& setter, Usage usage, bool isMethod) {
  Member& member = OwnMember(mType, name);
  member.getter = MakeOverload(getter, usage, isMethod);
  member.setter = MakeOverload(setter, usage, isMethod);
}

void TypeBuilder::SetDefaults(ValueList defaults) {
  Require(mLatest).defaults = std::move(defaults);
}

ClassBuilder<void> TypeRegistry::Statics(const char* name) {
  const Type* known = Type::Find(name);
  // A type found under a different name is not extended; a new one is made.
  const bool isNew = known == nullptr || known->name != name;
  return ClassBuilder<void>(
      Name(isNew ? detail::NewType(Type::Kind::Statics) : *known, name, nullptr, {}));
}

Type& TypeRegistry::Name(const Type& described, const char* name, const std::type_info* native,
                         std::initializer_list<const Type*> bases) {
  Type& type = const_cast<Type&>(described);
  // The first name stays: a repeated call neither renames the type nor adds it again.
  if (type.name.empty()) {
    type.name = name;
    Type::Add(type, native);
  }
  for (const Type* base : bases) {
    // Describing a class twice must not list its bases twice.
    if (!type.IsA(*base)) {
      type.bases.push_back(base);
    }
  }
  return type;
}

}  // namespace gannet
