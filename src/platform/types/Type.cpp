/*
 * Keeps the catalogue of type descriptions and carries out calls and member access through them.
 * Type::Add enters a description, which Find and OfInstance then look up. Overload::Invoke turns
 * Values into Arguments with Parameter::Read, hands them to the thunk and returns the first
 * result. An Argument may point into the Value it was read from, so that Value must stay in place
 * until the thunk returns.
 */
#include "platform/types/Type.h"

#include "platform/base/Scope.h"
#include "platform/base/StringMap.h"

namespace gannet {
namespace {

struct Catalogue {
  std::vector<const Type*> all;
  StringMap<const Type*> byName;
  StringMap<const Type*> byShortName;
  std::unordered_map<const std::type_info*, const Type*> byNative;
};

Catalogue& Known() {
  return Immortal<Catalogue>();
}

// An ancestor counts once for every path that leads to it. A type always counts more than any of
// its bases, which is what lets NearestDescribedClass prefer the derived one.
size_t CountAncestors(const Type& type) {
  size_t count = 0;
  for (const Type* base : type.bases) {
    count += 1 + CountAncestors(*base);
  }
  return count;
}

// Bindable is described first and every instance is one, so there always is a result.
const Type* NearestDescribedClass(const Bindable& instance) {
  const Type* nearest = nullptr;
  for (const Type* type : Known().all) {
    // On a tie the type described later wins.
    if (type->isInstance != nullptr && type->isInstance(instance) &&
        (nearest == nullptr || CountAncestors(*type) >= CountAncestors(*nearest))) {
      nearest = type;
    }
  }
  return nearest;
}

void CollectStored(const Type& type, std::vector<const Member*>& stored) {
  for (const Type* base : type.bases) {
    CollectStored(*base, stored);
  }
  for (const Member& member : type.members) {
    if (member.Allows(Stored) && member.setter) {
      // A stored member hides an inherited one of the same name, so the list never holds two
      // alike.
      std::erase_if(stored, [&](const Member* hidden) { return hidden->name == member.name; });
      stored.push_back(&member);
    }
  }
}

}  // namespace

Argument Parameter::Read(Value& value) const {
  if (mode == Mode::Required && value.IsNil()) {
    ThrowNullReference();
  }
  Argument argument;
  switch (type->kind) {
    case Type::Kind::Bool:
      argument.boolean = value.AsBool();
      break;
    case Type::Kind::Integer:
    case Type::Kind::Enum:
      argument.integer = value.AsInteger(type->min, type->max);
      break;
    case Type::Kind::Float:
    case Type::Kind::Double:
      argument.number = value.AsDouble();
      break;
    case Type::Kind::Text:
      argument.text = value.AsText();
      break;
    case Type::Kind::Struct:
      // The converted structure is put back into `value`, which outlives this call; the argument
      // points into it.
      value = value.ConvertTo(*type);
      argument.structure =
          mode == Mode::Required ? value.GetMutableData() : const_cast<void*>(value.GetData());
      break;
    case Type::Kind::Class:
      argument.instance = value.AsInstance(*type);
      break;
    case Type::Kind::TypeValue:
      argument.type = value.AsType();
      break;
    default:
      // The remaining kinds get the Value itself, for their Converter to take apart.
      argument.value = &value;
  }
  return argument;
}

Value Overload::Invoke(std::span<Value> arguments) const {
  Argument prepared[MAX_PARAMETERS];
  // A copy, because Parameter::Read converts in place and the defaults serve later calls too.
  ValueList omitted = defaults;
  size_t resultCount = 1;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const Parameter& parameter = parameters[i];
    const size_t fromEnd = parameters.size() - i;
    resultCount +=
        parameter.mode == Parameter::Mode::Out || parameter.mode == Parameter::Mode::Fill;
    if (parameter.mode == Parameter::Mode::Out) {
      continue;
    }
    if (parameter.mode == Parameter::Mode::Rest) {
      // Takes all that is left and empties the span, so the check for too many arguments passes.
      prepared[i].rest = std::exchange(arguments, {});
    } else if (!arguments.empty()) {
      prepared[i] = parameter.Read(arguments.front());
      arguments = arguments.subspan(1);
    } else if (fromEnd <= omitted.size()) {
      // Defaults line up with the last parameters. With three parameters, two defaults and one
      // argument given, i = 1 has fromEnd 2 and takes omitted[0]; i = 2 takes omitted[1].
      prepared[i] = parameter.Read(omitted[omitted.size() - fromEnd]);
    } else {
      throw ArgumentException("too few arguments");
    }
  }
  if (!arguments.empty()) {
    throw ArgumentException("too many arguments");
  }
  Value only;
  // The count starts at one even for a void function, so there is always a place to return from.
  // The list is needed only when Out or Fill parameters add to it.
  ValueList several(resultCount > 1 ? resultCount : 0);
  thunk(*this, prepared, several.empty() ? &only : several.data());
  return several.empty() ? only : several.front();
}

Value Member::Get(Value self) const {
  // A static getter has no parameters, and Invoke would refuse a surplus argument.
  return getter.Invoke({&self, getter.isMethod ? 1u : 0u});
}

void Member::Set(Value& self, Value value) const {
  if (!setter) {
    throw InvalidOperationException("{}.{} is read-only", owner->name, name);
  }
  // Goes round Invoke to read `self` directly from the caller's Value, so that a structure is
  // changed in place.
  Argument prepared[2];
  if (setter.isMethod) {
    prepared[0] = setter.parameters.front().Read(self);
  }
  prepared[setter.isMethod ? 1 : 0] = setter.parameters.back().Read(value);
  Value ignored;
  setter.thunk(setter, prepared, &ignored);
}

const Type* Type::Find(std::string_view name) {
  const Type* const* found = gannet::Find(Known().byName, name);
  found = found != nullptr ? found : gannet::Find(Known().byShortName, name);
  return found != nullptr ? *found : nullptr;
}

const std::vector<const Type*>& Type::All() {
  return Known().all;
}

const Type& Type::OfInstance(const Bindable& instance) {
  // A reference to the cache entry: the assignment below fills it, and later instances of the same
  // C++ class skip the search.
  const Type*& type = Known().byNative[&typeid(instance)];
  if (type == nullptr) {
    type = NearestDescribedClass(instance);
  }
  return Require(type);
}

void Type::Add(Type& type, const std::type_info* native) {
  Catalogue& known = Known();
  known.all.push_back(&type);
  if (!known.byName.emplace(type.name, &type).second) {
    throw InvalidOperationException("two types are described as {}", type.name);
  }
  // Unlike a full name, a short name may repeat; the type added first keeps it.
  known.byShortName.emplace(type.ShortName(), &type);
  if (native != nullptr) {
    known.byNative[native] = &type;
  }
}

std::string_view Type::ShortName() const {
  // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
  return std::string_view(name).substr(name.rfind('.') + 1);
}

int Type::DistanceTo(const Type& other) const {
  if (this == &other) {
    return 0;
  }
  // Follows the first base that leads there, in the order of `bases`, even if a later one would be
  // nearer.
  for (const Type* base : bases) {
    if (const int distance = base->DistanceTo(other); distance >= 0) {
      return distance + 1;
    }
  }
  return -1;
}

const Member* Type::FindMember(std::string_view memberName) const {
  for (const Member& member : members) {
    if (member.name == memberName) {
      // The address stays valid when members are appended, since a deque does not move its
      // elements then.
      return &member;
    }
  }
  for (const Type* base : bases) {
    if (const Member* inherited = base->FindMember(memberName)) {
      return inherited;
    }
  }
  return nullptr;
}

const std::vector<const Member*>& Type::StoredMembers() const {
  // Built on the first call and kept, so members added to this type or its bases afterwards do not
  // appear.
  if (!mStoredMembers) {
    auto stored = std::make_unique<std::vector<const Member*>>();
    CollectStored(*this, *stored);
    mStoredMembers = std::move(stored);
  }
  return *mStoredMembers;
}

}  // namespace gannet
