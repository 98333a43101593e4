/*
 * Maps C++ types to and from the dynamic Value at compile time. TypeOf, ToValue and FromValue
 * choose a Converter specialization by type: polymorphic classes pass by address, other classes
 * without a specialization of their own are copied as structures, and containers convert item by
 * item through the same functions. Types are made once and kept in statics, so they can be
 * compared by address, as the shared list converter does. Callbacks are adapted between a typed
 * and a Value-based form in both directions.
 */
#pragma once

#include <limits>
#include <optional>

#include <map>
#include <unordered_map>
#include "platform/types/Type.h"

// A Converter<T> has `Describe()`, the Type of T; `To`, which makes a Value; and `From`, which
// reads one or raises. Those whose arguments need no Value also have `FromArgument`.
namespace gannet {

template <class T>
concept ClassType = std::is_polymorphic_v<T>;

template <class T>
const Type& TypeOf() {
  // A polymorphic class is described as its pointer, since the general converter would fail its
  // assertion for the class itself.
  return Converter<std::conditional_t<ClassType<T>, T*, T>>::Describe();
}

template <class T>
Value ToValue(const T& value) {
  // Instances and Types go by address, so no copy is made and a derived object is not sliced.
  if constexpr (ClassType<T> || std::is_same_v<T, Type>) {
    return Converter<const T*>::To(&value);
  } else if constexpr (std::is_convertible_v<T, const char*> || std::is_null_pointer_v<T>) {
    return value;
  } else {
    return Converter<T>::To(value);
  }
}

template <class T>
T FromValue(const Value& value) {
  return Converter<T>::From(value);
}

namespace detail {

const Type& PlainType(Type::Kind kind);
Type& NewType(Type::Kind kind, const Type* element = nullptr, const Type* key = nullptr);
Type& NewIntegerType(Type::Kind kind, int64_t min, int64_t max);
Type& NewListType(const Type& element, const ListAccess& access);
Type& NewStructType(Value (*create)(), Value (*clone)(const void*), size_t byteSize);
Type& NewClassType(bool (*isInstance)(const Bindable&));
const Overload& NativeOverload(const Value& function, const std::type_info& pointerType);

template <class T>
Type& ClassTypeOf() {
  // One static per class gives the class a single Type. The dynamic_cast also accepts instances of
  // derived classes.
  static Type& type = NewClassType([](const Bindable& instance) {
    const T* found = dynamic_cast<const T*>(&instance);
    return found != nullptr;
  });
  return type;
}

template <class T>
T* Downcast(Bindable* instance) {
  // static_cast does not compile when Bindable is a virtual base of T or unrelated to it, and
  // dynamic_cast takes over. The static_cast checks nothing, so the instance must already be known
  // to be a T; null stays null in both.
  if constexpr (requires { static_cast<T*>(instance); }) {
    return static_cast<T*>(instance);
  } else {
    return dynamic_cast<T*>(instance);
  }
}

template <Type::Kind KIND>
struct PlainConverter {
  static const Type& Describe() { return PlainType(KIND); }
};

// What the converters of T*, Ref<T> and std::shared_ptr<T> have in common.
template <class T, class Holder>
struct InstanceConverter {
  static const Type& Describe() { return ClassTypeOf<std::remove_const_t<T>>(); }
  static Holder From(const Value& value) { return Hold(value.AsInstance(Describe())); }
  static Holder FromArgument(const Argument& argument) { return Hold(argument.instance); }

  static Value To(const Holder& holder) {
    const T* instance = holder ? &*holder : nullptr;
    return dynamic_cast<const Bindable*>(instance);
  }

  static Holder Hold(Bindable* instance) {
    if constexpr (std::is_same_v<Holder, std::shared_ptr<T>>) {
      static_assert(!std::is_base_of_v<Object, T>, "hold this class by Ref");
      // The new pointer shares ownership with the one that already holds the Bindable but points
      // at its T part, so no second reference count arises.
      return instance ? Holder(instance->shared_from_this(), Downcast<T>(instance)) : nullptr;
    } else {
      return Downcast<T>(instance);
    }
  }
};

// Reads a Value as a parameter of type P, which may be a reference to an instance.
template <class P>
decltype(auto) ValueAsParameter(const Value& value) {
  using T = std::remove_cvref_t<P>;
  if constexpr (ClassType<T>) {
    // A reference cannot be null whereas the pointer read here may be, hence Require.
    return Require(FromValue<T*>(value));
  } else {
    return FromValue<T>(value);
  }
}

}  // namespace detail

// Any other class is a structure: it is copied, and `TypeRegistry::Struct` names its fields.
template <class T>
struct Converter {
  static_assert(std::is_class_v<T> && !ClassType<T>, "this type cannot pass to or from a Value");
  static constexpr bool IS_STRUCT = true;

  static const Type& Describe() {
    // The lambdas call To, which calls Describe again, so they must not run before this static is
    // set; NewStructType merely stores them. The byte size is 0 for a type with a destructor to
    // run, such as a structure holding a std::string.
    static const Type& type = detail::NewStructType(
        [] { return To(T()); }, [](const void* data) { return To(*static_cast<const T*>(data)); },
        std::is_trivially_destructible_v<T> ? sizeof(T) : 0);
    return type;
  }
  static Value To(const T& value) {
    if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) <= Value::INLINE_SIZE) {
      return Value::OfStruct(Describe(), &value, sizeof(T));
    } else {
      return Value::OfStruct(Describe(), std::make_shared<T>(value));
    }
  }
  static T From(const Value& value) {
    // The converted Value is a temporary that lasts to the end of this statement, long enough to
    // copy the structure out.
    return *static_cast<const T*>(value.ConvertTo(Describe()).GetData());
  }
  // Returns the structure itself and not a copy, so a parameter of type T& can change it in place.
  static T& FromArgument(const Argument& argument) { return *static_cast<T*>(argument.structure); }
};

template <>
struct Converter<Value> : detail::PlainConverter<Type::Kind::Any> {
  static Value To(const Value& value) { return value; }
  static Value From(const Value& value) { return value; }
};

template <>
struct Converter<bool> : detail::PlainConverter<Type::Kind::Bool> {
  static Value To(bool value) { return value; }
  static bool From(const Value& value) { return value.AsBool(); }
  static bool FromArgument(const Argument& argument) { return argument.boolean; }
};

template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct Converter<T> {
  using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                             std::type_identity<T>>::type;
  // Unsigned 64-bit numbers pass as their bit pattern.
  using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, int64_t, Number>>;

  static const Type& Describe() {
    // The range follows from the type: int8_t is described as -128 to 127, uint8_t as 0 to 255.
    // For uint64_t the range is that of int64_t, so 18446744073709551615 travels as -1.
    static const Type& type = detail::NewIntegerType(
        std::is_enum_v<T> ? Type::Kind::Enum : Type::Kind::Integer, Limits::min(), Limits::max());
    return type;
  }
  static Value To(T value) { return value; }
  static T From(const Value& value) {
    // The limits given to the read keep the cast from cutting off bits. An enum takes a number its
    // underlying type can hold, whether declared as an enumerator or not.
    return static_cast<T>(value.AsInteger(Limits::min(), Limits::max()));
  }
  static T FromArgument(const Argument& argument) { return static_cast<T>(argument.integer); }
};

template <class T>
requires std::is_floating_point_v<T>
struct Converter<T>
    : detail::PlainConverter<sizeof(T) == 4 ? Type::Kind::Float : Type::Kind::Double> {
  static Value To(T value) { return value; }
  static T From(const Value& value) { return static_cast<T>(value.AsDouble()); }
  static T FromArgument(const Argument& argument) { return static_cast<T>(argument.number); }
};

template <class T>
requires std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>
struct Converter<T> : detail::PlainConverter<Type::Kind::Text> {
  static Value To(const T& value) { return value; }
  static T From(const Value& value) { return value.AsText(); }
  static T FromArgument(const Argument& argument) { return T(argument.text); }
};

template <>
struct Converter<const Type*> : detail::PlainConverter<Type::Kind::TypeValue> {
  static Value To(const Type* type) { return Value::OfType(type); }
  static const Type* From(const Value& value) { return value.AsType(); }
  static const Type* FromArgument(const Argument& argument) { return argument.type; }
};

template <ClassType T>
struct Converter<T*> : detail::InstanceConverter<T, T*> {};

template <class T>
struct Converter<Ref<T>> : detail::InstanceConverter<T, Ref<T>> {};

template <ClassType T>
struct Converter<std::shared_ptr<T>> : detail::InstanceConverter<T, std::shared_ptr<T>> {};

template <class T>
struct Converter<std::optional<T>> {
  static const Type& Describe() {
    static const Type& type = detail::NewType(Type::Kind::Optional, &TypeOf<T>());
    return type;
  }
  static Value To(const std::optional<T>& value) { return value ? ToValue(*value) : Value(); }
  static std::optional<T> From(const Value& value) {
    return value.IsNil() ? std::nullopt : std::optional<T>(FromValue<T>(value));
  }
};

template <class T>
struct Converter<std::vector<T>> {
  using List = std::vector<T>;

  static const Type& Describe() {
    // These four functions take the list as an untyped pointer, which lets code that knows just
    // the Type work on the vector.
    static const Type& type = detail::NewListType(TypeOf<T>(), {Size, Get, Set, RemoveLast});
    return type;
  }
  static Value To(const List& list) {
    ValueList items;
    items.reserve(list.size());
    for (const T& item : list) {
      items.push_back(ToValue(item));
    }
    return Value::OfList(std::move(items));
  }
  static List From(const Value& value) {
    // The converted Value has to live in a variable, as the loop refers to items inside it.
    const Value items = value.ConvertTo(Describe());
    List list;
    list.reserve(items.AsList().size());
    for (const Value& item : items.AsList()) {
      list.push_back(FromValue<T>(item));
    }
    return list;
  }

private:
  static size_t Size(const void* list) { return static_cast<const List*>(list)->size(); }
  static Value Get(const void* list, size_t index) {
    // T is spelled out because indexing a vector<bool> yields a proxy object.
    return ToValue<T>((*static_cast<const List*>(list))[index]);
  }
  static void Set(void* list, size_t index, const Value& value) {
    // Converting first leaves the list as it was when the value does not fit. An index at or past
    // the end appends: with three items, 3 and 7 both add a fourth.
    T item = FromValue<T>(value);
    List& items = *static_cast<List*>(list);
    if (index < items.size()) {
      items[index] = std::move(item);
    } else {
      items.push_back(std::move(item));
    }
  }
  // The list must not be empty, as pop_back on an empty vector is undefined.
  static void RemoveLast(void* list) { static_cast<List*>(list)->pop_back(); }
};

// A shared list reaches Lua as a live view.
template <class T>
struct Converter<std::shared_ptr<std::vector<T>>> {
  using List = std::vector<T>;

  static const Type& Describe() { return TypeOf<List>(); }
  static Value To(const std::shared_ptr<List>& list) { return Value::OfView(Describe(), list); }
  static std::shared_ptr<List> From(const Value& value) {
    // A view of the same element type gives back the very list, so changes stay shared; the
    // comparison of Types is what makes the cast from void valid. Other values are copied into a
    // new list, and nil becomes a null pointer.
    if (const std::shared_ptr<void> list = value.ShareList();
        list && &value.GetDataType() == &Describe()) {
      return std::static_pointer_cast<List>(list);
    }
    return value.IsNil() ? nullptr : std::make_shared<List>(FromValue<List>(value));
  }
};

// std::map, std::unordered_map and OrderedMap pass as copies.
template <class Map>
requires requires {
  typename Map::mapped_type;
}
struct Converter<Map> {
  using Key = typename Map::key_type;
  using Mapped = typename Map::mapped_type;

  static const Type& Describe() {
    static const Type& type = detail::NewType(Type::Kind::Map, &TypeOf<Mapped>(), &TypeOf<Key>());
    return type;
  }
  static Value To(const Map& map) {
    ValueMap entries;
    for (const auto& [key, mapped] : map) {
      entries.emplace_back(ToValue(key), ToValue(mapped));
    }
    return Value::OfMap(std::move(entries));
  }
  static Map From(const Value& value) {
    const Value entries = value.ConvertTo(Describe());
    Map map;
    for (const auto& [key, mapped] : entries.AsMap()) {
      // Two Values may convert to equal keys; the later entry then replaces the earlier one.
      map[FromValue<Key>(key)] = FromValue<Mapped>(mapped);
    }
    return map;
  }
};

template <class R, class... A>
struct Converter<Callback<R(A...)>> : detail::PlainConverter<Type::Kind::Callback> {
  using Typed = Callback<R(A...)>;
  // True when the sole parameter is Args: such a callback takes the argument list whole, without
  // conversion of its items.
  static constexpr bool SPREADS = std::is_same_v<void(A...), void(Args)>;

  static Value To(const Typed& callback) { return Value::OfCallback(Erase(callback)); }
  static Typed From(const Value& value) {
    return Adapt<Typed, CallsDynamic, CallsTyped>(value.ConvertTo(Describe()).AsCallback());
  }
  static DynamicCallback Erase(const Typed& callback) {
    return Adapt<DynamicCallback, CallsTyped, CallsDynamic>(callback);
  }

private:
  struct CallsDynamic {
    std::function<Value(Args)> inner;

    R operator()(A... arguments) const {
      if constexpr (SPREADS) {
        return Result(inner(arguments...));
      } else {
        const std::array<Value, sizeof...(A)> values{ToValue(arguments)...};
        return Result(inner(values));
      }
    }
  };

  struct CallsTyped {
    std::function<R(A...)> inner;

    Value operator()(Args arguments) const {
      if constexpr (std::is_void_v<R>) {
        Call(arguments, std::index_sequence_for<A...>());
        return {};
      } else {
        return ToValue(Call(arguments, std::index_sequence_for<A...>()));
      }
    }

    template <size_t... I>
    R Call([[maybe_unused]] Args arguments, std::index_sequence<I...>) const {
      if constexpr (SPREADS) {
        return inner(arguments);
      } else {
        return inner(detail::ValueAsParameter<A>(At(arguments, I))...);
      }
    }
  };

  static R Result([[maybe_unused]] const Value& value) {
    // A bool result goes by truthiness, so the callback may return something other than a bool.
    // For other types nil gives a default: a callback declared to return int yields 0.
    if constexpr (std::is_same_v<R, bool>) {
      return value.IsTruthy();
    } else if constexpr (!std::is_void_v<R>) {
      return value.IsNil() ? R() : FromValue<R>(value);
    }
  }

  // A target that came from the other side is unwrapped, or every `+` in Lua would add a layer.
  template <class Result, class Wrapper, class Opposite, class Source>
  static Result Adapt(const Source& callback) {
    std::vector<typename Result::Target> targets;
    for (auto& [function, id] : callback.Targets()) {
      // A C++ function sent to Lua is wrapped in CallsTyped; on its way back that wrapper is found
      // here and its inner function taken out. The wrapper types belong to one signature, so a
      // callback read with another signature does get a second layer. The id of a target is kept
      // either way.
      if (const auto* wrapped = function.template target<Opposite>()) {
        targets.push_back({wrapped->inner, id});
      } else {
        targets.push_back({Wrapper{std::move(function)}, id});
      }
    }
    return Result(std::move(targets));
  }
};

// A std::function is a callback that may run off the main thread. Lua can pass one on, or give a
// bound static function of exactly its signature, but never a function of its own.
template <class R, class... A>
struct Converter<std::function<R(A...)>> : detail::PlainConverter<Type::Kind::Any> {
  using Function = std::function<R(A...)>;
  // Wrapping the function in a structure of its own sends it through the general Converter as an
  // opaque copy, and gives each signature a separate Type.
  struct NativeFunction {
    Function function;
  };

  static Value To(const Function& function) {
    return function ? ToValue(NativeFunction{function}) : Value();
  }
  static Function From(const Value& value) {
    if (value.GetScript() != nullptr) {
      return detail::NativeOverload(value, typeid(R(*)(A...))).template GetTarget<R (*)(A...)>();
    }
    return value.IsNil() ? nullptr : FromValue<NativeFunction>(value).function;
  }
};

}  // namespace gannet
