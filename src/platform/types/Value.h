#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types/Object.h"

namespace gannet {

class Value;
struct Member;

// A variable argument list. As the last parameter of a bound function it takes Lua's trailing
// arguments; as the only parameter of a callback it is spread into separate ones.
using Args = std::span<const Value>;
using ValueList = std::vector<Value>;
using ValueMap = std::vector<std::pair<Value, Value>>;
using DynamicCallback = Callback<Value(Args)>;

// Turns a C++ type into a Value and back; see Converter.h.
template <class T>
struct Converter;

// A table, function or other value that lives in a script state.
class ScriptValue {
public:
  virtual ~ScriptValue() = default;

  // Reads it as a list, map, structure or callback of the given type, or raises.
  virtual Value ConvertTo(const Type& type) const = 0;

  // The native function that it stands for, if it is one.
  virtual const Member* BoundFunction() const = 0;

  virtual const void* Identity() const = 0;
  virtual std::string ToString() const = 0;
};

// A value of any described type: what Lua passes as "anything", what a script message is made of,
// and what JSON is read into. Copies share their text, list or map, which never changes. One that
// holds no Object and no script value may cross threads.
//
// Numbers, texts and objects convert implicitly. `ToValue` and `FromValue` (Converter.h) do the
// rest.
class Value {
public:
  enum class Kind : uint8_t {
    Nil,
    Bool,
    Integer,
    Float,
    Double,
    Text,
    Struct,
    Object,
    Shared,
    Type,
    List,
    Map,
    View,
    Callback,
    Script,
  };

  Value() = default;
  Value(std::nullptr_t) {}
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> Value(T number) {
    if constexpr (std::is_floating_point_v<T>) {
      mKind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
      mData.number = number;
    } else {
      mKind = std::is_same_v<T, bool> ? Kind::Bool : Kind::Integer;
      mData.integer = static_cast<int64_t>(number);
    }
  }
  Value(std::string text);
  Value(std::string_view text) : Value(std::string(text)) {}
  Value(const char* text) : Value(std::string(text)) {}

  // Null and destroyed objects give nil.
  Value(const Bindable* instance);
  template <class T>
  Value(const Ref<T>& object) : Value(object.template As<gannet::Object>().Get()) {}
  template <class T>
  requires std::is_base_of_v<Bindable, T> Value(const std::shared_ptr<T>& instance)
      : Value(static_cast<const Bindable*>(instance.get())) {}

  static Value OfType(const gannet::Type* type);
  static Value OfList(ValueList items);
  static Value OfMap(ValueMap entries);
  static Value OfCallback(DynamicCallback callback);
  static Value OfScript(std::shared_ptr<ScriptValue> script);

  // A structure of at most `INLINE_SIZE` plain bytes, or any other in a box.
  static constexpr size_t INLINE_SIZE = 16;
  static Value OfStruct(const gannet::Type& type, const void* data, size_t size);
  static Value OfStruct(const gannet::Type& type, std::shared_ptr<void> box);

  // A live view of a std::vector that is a member of `owner`, a static, or shared.
  static Value OfView(const gannet::Type& listType, void* list, const Bindable* owner);
  static Value OfView(const gannet::Type& listType, std::shared_ptr<void> list);

  Kind GetKind() const { return mKind; }

  // Also true for an object that has been destroyed since.
  bool IsNil() const { return mKind == Kind::Nil || (mKind == Kind::Object && !mObject); }
  bool IsBool() const { return mKind == Kind::Bool; }
  bool IsInteger() const { return mKind == Kind::Integer; }
  bool IsNumber() const { return IsInteger() || mKind == Kind::Float || mKind == Kind::Double; }
  bool IsText() const { return mKind == Kind::Text; }
  bool IsList() const { return mKind == Kind::List; }
  bool IsMap() const { return mKind == Kind::Map; }

  // Whether it holds nothing but its own bytes.
  bool IsPlain() const { return !mBox && mObject.Identity() == nullptr; }

  // Anything but nil and false.
  bool IsTruthy() const { return !IsNil() && (!IsBool() || AsBool()); }

  // Each raises an InvalidCastException for a value of another kind. A float with a whole value
  // passes for an integer; nil passes for empty text, list and map, and for no object or type.
  bool AsBool() const;
  int64_t AsInteger(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
  int AsInt() const { return static_cast<int>(AsInteger(INT32_MIN, INT32_MAX)); }
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  const std::string& AsText() const;
  const ValueList& AsList() const;
  const ValueMap& AsMap() const;
  const gannet::Type* AsType() const;
  Bindable* AsInstance(const gannet::Type& type) const;
  DynamicCallback AsCallback() const;

  // Each gives null for a value of another kind.
  Bindable* GetInstance() const;
  ScriptValue* GetScript() const;
  const Ref<gannet::Object>& GetObject() const { return mObject; }

  // The entry of a map under a text key, or nil.
  const Value& operator[](std::string_view key) const;

  // The type and storage of a structure or a view. A view whose owner is gone raises.
  const gannet::Type& GetDataType() const { return *mType; }
  const void* GetData() const;
  void* GetMutableData();
  std::shared_ptr<void> ShareList() const;

  // This value as the given list, map or structure type: views are read out, script tables are
  // converted, and one size of vector passes for another.
  Value ConvertTo(const gannet::Type& type) const;

  // The text form for logs: nil is empty, booleans are "True" and "False".
  std::string ToString() const;
  std::string KindName() const;

  // By value for numbers, texts and structures, else by identity.
  bool Equals(const Value& other) const;

private:
  Value(Kind kind, std::shared_ptr<void> box) : mKind(kind), mBox(std::move(box)) {}

  template <class T>
  const T& Unbox(Kind kind, std::string_view wanted) const;
  [[noreturn]] void ThrowNot(std::string_view wanted) const;

  Kind mKind = Kind::Nil;
  union {
    int64_t integer;
    double number;
    void* pointer;
    unsigned char bytes[INLINE_SIZE];
  } mData{};
  const gannet::Type* mType = nullptr;
  Ref<gannet::Object> mObject;
  std::shared_ptr<void> mBox;
};

}  // namespace gannet
