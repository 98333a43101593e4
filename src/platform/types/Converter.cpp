/*
 * Creates the Type objects that converters describe themselves with, and finds the native function
 * behind a script callback. NewType adds to one shared store, and the other New functions fill in
 * further fields of what it returns. Every call makes a new Type, so callers have to keep the
 * result.
 */
#include "platform/types/Converter.h"

#include <mutex>

#include "platform/base/Scope.h"

namespace gannet::detail {

Type& NewType(Type::Kind kind, const Type* element, const Type* key) {
  // A worker thread may be the first to make a Value of some structure.
  struct Store {
    std::mutex lock;
    std::deque<Type> types;
  };
  Store& store = Immortal<Store>();
  const std::lock_guard hold(store.lock);
  // A deque keeps earlier elements in place when it grows at the end, so the references handed out
  // stay valid.
  Type& type = store.types.emplace_back();
  type.kind = kind;
  type.element = element;
  type.key = key;
  return type;
}

const Type& PlainType(Type::Kind kind) {
  static const auto TYPES = [] {
    // The kinds index this array, so ScriptFunction has to be the last of them.
    std::array<const Type*, static_cast<size_t>(Type::Kind::ScriptFunction) + 1> types{};
    for (size_t i = 0; i < types.size(); ++i) {
      types[i] = &NewType(static_cast<Type::Kind>(i));
    }
    return types;
  }();
  return *TYPES[static_cast<size_t>(kind)];
}

Type& NewIntegerType(Type::Kind kind, int64_t min, int64_t max) {
  Type& type = NewType(kind);
  type.min = min;
  type.max = max;
  return type;
}

Type& NewListType(const Type& element, const ListAccess& access) {
  Type& type = NewType(Type::Kind::List, &element);
  type.list = access;
  return type;
}

Type& NewStructType(Value (*create)(), Value (*clone)(const void*), size_t byteSize) {
  Type& type = NewType(Type::Kind::Struct);
  type.byteSize = byteSize;
  type.create = create;
  type.cloneStruct = clone;
  return type;
}

Type& NewClassType(bool (*isInstance)(const Bindable&)) {
  Type& type = NewType(Type::Kind::Class);
  type.isInstance = isInstance;
  return type;
}

const Overload& NativeOverload(const Value& function, const std::type_info& pointerType) {
  // A bound member may have several overloads; the match is on the exact pointer type, with no
  // conversions.
  if (const Member* member = function.GetScript()->BoundFunction()) {
    for (const Overload& overload : member->overloads) {
      if (overload.targetType != nullptr && *overload.targetType == pointerType) {
        return overload;
      }
    }
  }
  throw ArgumentException(
      "this callback runs off the main thread: only a native function of its signature will do");
}

}  // namespace gannet::detail
