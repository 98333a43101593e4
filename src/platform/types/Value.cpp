/*
 * Holds a value of a kind known only at run time, either in a small union, in an object reference
 * or in a shared box. The factories choose the storage, and the readers check the kind before they
 * cast the box back, since the box itself has lost its type. An absent box stands for empty text,
 * an empty list or an empty map. Conversion, text output and comparison build on those readers and
 * walk structures through the members of their described type.
 */
#include "platform/types/Value.h"

#include <cmath>

#include <algorithm>
#include "platform/base/Numbers.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/types/Type.h"

namespace gannet {
namespace {

// Copies the elements through the accessors of the list type, so the result no longer follows the
// viewed vector.
ValueList ReadOut(const Value& view) {
  const ListAccess& access = view.GetDataType().list;
  const void* list = view.GetData();
  ValueList items;
  items.reserve(access.size(list));
  for (size_t i = 0; i < access.size(list); ++i) {
    items.push_back(access.get(list, i));
  }
  return items;
}

// Fields are matched by name. From x, y, z to x, y the z is dropped; the other way round, z keeps
// the value that create gave it.
Value ResizeVector(const Value& vector, const Type& type) {
  Value result = type.create();
  for (const Member& field : type.members) {
    const Member* source = field.IsField() ? vector.GetDataType().FindMember(field.name) : nullptr;
    if (source != nullptr) {
      field.Set(result, source->Get(vector));
    }
  }
  return result;
}

// Members that are not fields, such as functions, are left out, so printing and comparing use the
// fields alone.
ValueList FieldsOf(const Value& structure) {
  ValueList fields;
  for (const Member& member : structure.GetDataType().members) {
    if (member.IsField()) {
      fields.push_back(member.Get(structure));
    }
  }
  return fields;
}

std::string JoinTexts(const ValueList& values) {
  // ToString and this function call each other for nested lists and structures, so the depth is
  // checked on each level.
  CheckStackDepth();
  std::vector<std::string> texts;
  for (const Value& value : values) {
    texts.push_back(value.ToString());
  }
  return Join(texts, ", ");
}

bool AllEqual(const ValueList& a, const ValueList& b) {
  CheckStackDepth();
  return std::ranges::equal(a, b, &Value::Equals);
}

}  // namespace

Value::Value(std::string text) : mKind(Kind::Text) {
  if (!text.empty()) {
    mBox = std::make_shared<std::string>(std::move(text));
  }
}

Value::Value(const Bindable* instance) {
  Bindable* held = const_cast<Bindable*>(instance);
  if (auto* object = dynamic_cast<Object*>(held)) {
    // A destroyed object fails this test and leaves the value nil.
    if (Ref<Object> reference = object) {
      mKind = Kind::Object;
      mObject = std::move(reference);
    }
  } else if (held != nullptr) {
    // The box shares ownership of the instance, which works only if a shared_ptr already owns it;
    // one on the stack raises below.
    mBox = held->weak_from_this().lock();
    if (!mBox) {
      throw InvalidOperationException("this {} is not shared", held->GetClass().name);
    }
    mKind = Kind::Shared;
  }
}

Value Value::OfType(const Type* type) {
  Value value(type != nullptr ? Kind::Type : Kind::Nil, nullptr);
  value.mType = type;
  return value;
}

Value Value::OfList(ValueList items) {
  return {Kind::List, items.empty() ? nullptr : std::make_shared<ValueList>(std::move(items))};
}

Value Value::OfMap(ValueMap entries) {
  return {Kind::Map, entries.empty() ? nullptr : std::make_shared<ValueMap>(std::move(entries))};
}

Value Value::OfCallback(DynamicCallback callback) {
  return callback ? Value(Kind::Callback, std::make_shared<DynamicCallback>(std::move(callback)))
                  : Value();
}

Value Value::OfScript(std::shared_ptr<ScriptValue> script) {
  return script ? Value(Kind::Script, std::move(script)) : Value();
}

// The size must not exceed INLINE_SIZE. The box stays null, which tells GetData to look at the
// inline bytes.
Value Value::OfStruct(const Type& type, const void* data, size_t size) {
  Value value = OfStruct(type, nullptr);
  std::memcpy(value.mData.bytes, data, size);
  return value;
}

Value Value::OfStruct(const Type& type, std::shared_ptr<void> box) {
  Value value(Kind::Struct, std::move(box));
  value.mType = &type;
  return value;
}

Value Value::OfView(const Type& listType, void* list, const Bindable* owner) {
  // Storing the owner first lets GetData notice when an Object is destroyed, while any other owner
  // is kept alive by the box. The kind is then overwritten.
  Value value(owner);
  // A null owner is allowed and means a static or shared list; an owner that was given but is
  // destroyed yields nil.
  if (owner != nullptr && value.IsNil()) {
    return {};
  }
  value.mKind = Kind::View;
  value.mType = &listType;
  value.mData.pointer = list;
  return value;
}

Value Value::OfView(const Type& listType, std::shared_ptr<void> list) {
  if (!list) {
    return {};
  }
  Value value = OfView(listType, list.get(), nullptr);
  value.mBox = std::move(list);
  return value;
}

void Value::ThrowNot(std::string_view wanted) const {
  throw InvalidCastException("{} expected, got {}", wanted, KindName());
}

template <class T>
const T& Value::Unbox(Kind kind, std::string_view wanted) const {
  // The kind must be checked before the cast, as a box of another type would be misread. Nil
  // passes and, having no box, reads as the shared empty value.
  if (mKind != kind && !IsNil()) {
    ThrowNot(wanted);
  }
  return mBox ? *static_cast<const T*>(mBox.get()) : Immortal<const T>();
}

bool Value::AsBool() const {
  if (!IsBool()) {
    ThrowNot("boolean");
  }
  return mData.integer != 0;
}

int64_t Value::AsInteger(int64_t min, int64_t max) const {
  int64_t integer = mData.integer;
  if (!IsInteger()) {
    // 3.0 passes and 3.5 does not. NaN fails the comparison with its own truncation, and infinity
    // fails the range. The upper bound is exclusive because 2^63 itself does not fit, and casting
    // it would be undefined.
    if (!IsNumber() || std::trunc(mData.number) != mData.number ||
        !(mData.number >= -0x1p63 && mData.number < 0x1p63)) {
      ThrowNot("integer");
    }
    integer = static_cast<int64_t>(mData.number);
  }
  if (integer < min || integer > max) {
    throw InvalidCastException("integer from {} to {} expected, got {}", min, max, integer);
  }
  return integer;
}

double Value::AsDouble() const {
  if (!IsNumber()) {
    ThrowNot("number");
  }
  return IsInteger() ? static_cast<double>(mData.integer) : mData.number;
}

const std::string& Value::AsText() const {
  return Unbox<std::string>(Kind::Text, "string");
}

const ValueList& Value::AsList() const {
  return Unbox<ValueList>(Kind::List, "list");
}

const ValueMap& Value::AsMap() const {
  return Unbox<ValueMap>(Kind::Map, "map");
}

DynamicCallback Value::AsCallback() const {
  return Unbox<DynamicCallback>(Kind::Callback, "callback");
}

const Type* Value::AsType() const {
  if (mKind != Kind::Type && !IsNil()) {
    ThrowNot("class");
  }
  return mType;
}

Bindable* Value::AsInstance(const Type& type) const {
  Bindable* instance = GetInstance();
  // An instance must be of the wanted type. Without one only nil passes and gives null, so a
  // number raises.
  if (instance != nullptr ? !type.isInstance(*instance) : !IsNil()) {
    ThrowNot(type.name);
  }
  return instance;
}

Bindable* Value::GetInstance() const {
  if (mKind == Kind::Object) {
    return mObject.Get();
  }
  return mKind == Kind::Shared ? static_cast<Bindable*>(mBox.get()) : nullptr;
}

ScriptValue* Value::GetScript() const {
  return mKind == Kind::Script ? static_cast<ScriptValue*>(mBox.get()) : nullptr;
}

// Searches in order, so the first of two equal keys wins. Anything but a map gives nil, which lets
// lookups be chained without checks between them.
const Value& Value::operator[](std::string_view key) const {
  if (IsMap()) {
    for (const auto& [name, value] : AsMap()) {
      if (name.IsText() && name.AsText() == key) {
        return value;
      }
    }
  }
  return Immortal<const Value>();
}

const void* Value::GetData() const {
  if (mKind == Kind::Struct) {
    return mBox ? mBox.get() : mData.bytes;
  }
  if (mKind != Kind::View) {
    ThrowNot("structure");
  }
  // The viewed vector is part of the owner, so its address is useless once the owner is gone.
  if (mObject.IsStale()) {
    ThrowNullReference();
  }
  return mData.pointer;
}

void* Value::GetMutableData() {
  // Copies of a value share one box, so a shared structure is cloned before it is written to.
  // Inline bytes have no box and a count of 0, and views are meant to write through.
  if (mKind == Kind::Struct && mBox.use_count() > 1) {
    *this = mType->cloneStruct(mBox.get());
  }
  return const_cast<void*>(GetData());
}

std::shared_ptr<void> Value::ShareList() const {
  // The result points at the list but shares ownership with the box. A view of an Object's member
  // or of a static has no box and gives null.
  return mKind == Kind::View && mBox ? std::shared_ptr<void>(mBox, mData.pointer) : nullptr;
}

Value Value::ConvertTo(const Type& type) const {
  if (const ScriptValue* script = GetScript()) {
    return script->ConvertTo(type);
  }
  if (type.kind == Type::Kind::List && mKind == Kind::View) {
    return OfList(ReadOut(*this));
  }
  // Types other than structures are not checked here; the value passes through as it is.
  if (type.kind != Type::Kind::Struct || (mKind == Kind::Struct && mType == &type)) {
    return *this;
  }
  // Nil ends up here too and raises. The kind is tested first because mType may be null for
  // anything but a structure.
  if (mKind != Kind::Struct || !type.isVector || !mType->isVector) {
    ThrowNot(type.name);
  }
  return ResizeVector(*this, type);
}

std::string Value::ToString() const {
  // A destroyed object counts as nil here, so its case below never reaches through a dead
  // reference.
  switch (IsNil() ? Kind::Nil : mKind) {
    case Kind::Nil:
      return {};
    case Kind::Bool:
      return AsBool() ? "True" : "False";
    case Kind::Integer:
      return std::to_string(mData.integer);
    case Kind::Float:
      // The float was stored widened to double, where 0.1f is about 0.100000001; narrowing it
      // restores the original float.
      return FormatGeneral(AsFloat());
    case Kind::Double:
      return FormatGeneral(mData.number);
    case Kind::Text:
      return AsText();
    case Kind::Struct:
      return "(" + JoinTexts(FieldsOf(*this)) + ")";
    case Kind::Object:
      return fmt::format("{} ({})", mObject->GetName(), KindName());
    case Kind::Type:
      return mType->name;
    case Kind::List:
      return "[" + JoinTexts(AsList()) + "]";
    case Kind::Script:
      return GetScript()->ToString();
    default:
      return KindName();
  }
}

std::string Value::KindName() const {
  switch (IsNil() ? Kind::Nil : mKind) {
    case Kind::Nil:
      return mKind == Kind::Nil ? "nil" : "destroyed object";
    case Kind::Bool:
      return "boolean";
    case Kind::Integer:
      return "integer";
    case Kind::Float:
    case Kind::Double:
      return "number";
    case Kind::Text:
      return "string";
    case Kind::Struct:
      return mType->name;
    case Kind::Object:
    case Kind::Shared:
      return GetInstance()->GetClass().name;
    case Kind::Type:
      return "class";
    case Kind::List:
    case Kind::View:
      return "list";
    case Kind::Map:
      return "map";
    case Kind::Callback:
      return "callback";
    default:
      return "script value";
  }
}

bool Value::Equals(const Value& other) const {
  // A destroyed object equals plain nil.
  if (IsNil() || other.IsNil()) {
    return IsNil() && other.IsNil();
  }
  // 1 equals 1.0, but two integers skip this: as doubles, 2^53 and 2^53 + 1 would come out the
  // same.
  if (IsNumber() && other.IsNumber() && !(IsInteger() && other.IsInteger())) {
    return AsDouble() == other.AsDouble();
  }
  if (mKind != other.mKind || mType != other.mType) {
    return false;
  }
  switch (mKind) {
    case Kind::Bool:
    case Kind::Integer:
      return mData.integer == other.mData.integer;
    case Kind::Text:
      return AsText() == other.AsText();
    case Kind::Struct:
      // Comparing by field ignores padding bytes and applies these same rules to nested values.
      return AllEqual(FieldsOf(*this), FieldsOf(other));
    case Kind::Object:
      return GetInstance() == other.GetInstance();
    case Kind::View:
      return mData.pointer == other.mData.pointer;
    case Kind::Script:
      return GetScript()->Identity() == other.GetScript()->Identity();
    // Lists and maps made separately differ even with the same contents, while two empty ones
    // match because neither has a box. Types have no box either and were already compared by
    // mType.
    default:
      return mBox == other.mBox;
  }
}

}  // namespace gannet
