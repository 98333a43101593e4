#pragma once

#include <deque>
#include <typeinfo>

#include "platform/types/Value.h"

namespace gannet {

// Who may use a member of a class.
enum Usage : unsigned {
  Lua = 1,       // scripts
  Stored = 2,    // templates set it and deep copies carry it
  Listener = 4,  // a stored listener may call it
};

constexpr Usage operator|(Usage a, Usage b) {
  return static_cast<Usage>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// One argument on its way into a native function. The parameter's type says which field is meant;
// whatever it points at belongs to the caller.
union Argument {
  Argument() {}

  bool boolean;
  int64_t integer;
  double number;
  std::string_view text;
  Bindable* instance;
  void* structure;
  const Type* type;
  const Value* value;
  Args rest;
};

struct Parameter {
  enum class Mode : uint8_t {
    In,
    Required,  // an object or type that must not be nil
    Out,       // left out of the call and given back as a further result
    Fill,      // a list or map that the function changes for its caller
    Rest,
  };

  // The argument for this value, which is converted in place and must outlive it.
  Argument Read(Value& value) const;

  const Type* type;
  Mode mode;
};

// One form of a function. The object of a method is its first parameter.
struct Overload {
  static constexpr size_t MAX_PARAMETERS = 20;

  // `results` takes the return value, when there is one, then every Out and Fill parameter.
  using Thunk = void (*)(const Overload&, const Argument* arguments, Value* results);

  Thunk thunk = nullptr;
  alignas(void*) unsigned char target[2 * sizeof(void*)] = {};
  const std::type_info* targetType = nullptr;
  std::vector<Parameter> parameters;
  ValueList defaults;  // of the last parameters
  const Type* result = nullptr;
  Usage usage = Lua;
  bool isMethod = false;

  explicit operator bool() const { return thunk != nullptr; }

  template <class Target>
  Target GetTarget() const {
    Target value;
    std::memcpy(&value, target, sizeof(value));
    return value;
  }

  // Calls it from native code. Only the object of a method is changed in place.
  Value Invoke(std::span<Value> arguments) const;
};

// A function with all its forms, or a field or property with its accessors.
struct Member {
  std::string name;
  const Type* owner = nullptr;
  std::vector<Overload> overloads;
  Overload getter;
  Overload setter;

  bool IsFunction() const { return !overloads.empty(); }
  bool Allows(Usage usage) const { return getter && (getter.usage & usage) != 0; }
  bool IsField() const { return getter && setter && getter.isMethod; }
  const Type& ValueType() const { return *getter.result; }

  // `self` is an instance, or a structure that `Set` changes.
  Value Get(Value self) const;
  void Set(Value& self, Value value) const;
};

// How a live view reaches the std::vector behind it.
struct ListAccess {
  size_t (*size)(const void* list);
  Value (*get)(const void* list, size_t index);
  void (*set)(void* list, size_t index, const Value& item);  // one past the end appends
  void (*removeLast)(void* list);
};

// The description of one C++ type. There is one for each, for the life of the process:
// `TypeOf<T>()` (Converter.h) gives it, and the registry (TypeRegistry.h) fills in its name and
// members.
class Type {
public:
  enum class Kind : uint8_t {
    Any,
    Bool,
    Integer,
    Float,
    Double,
    Text,
    Enum,
    Struct,
    Class,
    Statics,
    TypeValue,
    List,
    Map,
    Optional,
    Callback,
    ScriptTable,
    ScriptFunction,
  };

  // By full name ("Engine.Transform") or by its last part; null when there is none.
  static const Type* Find(std::string_view name);
  static const std::vector<const Type*>& All();
  static const Type& OfInstance(const Bindable& instance);

  std::string_view ShortName() const;

  // Whether this is the other type, or derives from it or implements it.
  bool IsA(const Type& other) const { return DistanceTo(other) >= 0; }

  // The number of steps up to the other type, or -1 when this is not one of those.
  int DistanceTo(const Type& other) const;

  // Looks through the bases too.
  const Member* FindMember(std::string_view memberName) const;

  // The stored fields, those of the bases first.
  const std::vector<const Member*>& StoredMembers() const;

  Kind kind = Kind::Any;
  std::string name;
  std::vector<const Type*> bases;  // the base class, then interfaces
  std::deque<Member> members;
  std::vector<std::pair<std::string, Value>> constants;

  int64_t min = 0;  // of an integer or enumeration
  int64_t max = 0;
  const Type* key = nullptr;      // of a map
  const Type* element = nullptr;  // of a list, map or optional
  ListAccess list{};

  // Makes a default instance or structure. Null for an abstract class.
  Value (*create)() = nullptr;
  Value (*cloneStruct)(const void* data) = nullptr;
  bool (*isInstance)(const Bindable& instance) = nullptr;
  size_t byteSize = 0;  // of a structure whose bytes may be copied as they are, else 0

  std::string shorthand;  // the stored member that a template may give in place of the whole
  bool isVector = false;
  bool isHidden = false;  // from Lua

private:
  friend class TypeRegistry;
  static void Add(Type& type, const std::type_info* native);

  mutable std::unique_ptr<const std::vector<const Member*>> mStoredMembers;
};

}  // namespace gannet
