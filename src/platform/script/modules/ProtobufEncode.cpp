/*
 * Fills a protobuf message from a Lua table through descriptors and reflection, so it needs no
 * generated code for the message type. FillMessage puts the table on top of the stack and hands it
 * to a MessageFiller, whose Fill finds the field for each key and sends the value to FillMap,
 * FillList or straight to Store. Store picks a reader by the field's C++ type, and nested messages
 * recurse into Fill. The depth and byte counters run through the whole recursion, so one filler
 * serves one top-level message.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <utility>

#include "platform/script/modules/ModuleSupport.h"
#include "platform/script/modules/ProtobufTables.h"

namespace gannet::modules {
namespace {

using google::protobuf::EnumValueDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// A table may contain itself, or the same table many times over.
constexpr int MAX_DEPTH = 64;
// Counted against this are 64 bytes for each value stored plus the length of each string, so a
// message without strings may hold 268435456 / 64 = 4194304 values.
constexpr size_t MAX_BYTES = 256 << 20;
constexpr size_t BYTES_PER_VALUE = 64;

// Copies Lua tables into a message. The value being read is always on top of the stack. Tables are
// read raw, so no script runs meanwhile.
class MessageFiller {
public:
  explicit MessageFiller(lua_State* state) : mState(state) {}

  void Fill(Message& message) {
    luaL_checkstack(mState, 8, "message nesting");
    for (lua_pushnil(mState); lua_next(mState, -2); lua_pop(mState, 1)) {
      const FieldDescriptor& field = FieldOfKey(message);
      // A map field also reports itself as repeated, so this test has to come first.
      if (field.is_map()) {
        FillMap(message, field);
      } else if (field.is_repeated()) {
        FillList(message, field);
      } else {
        // lua_next has no fixed order, so with two members of one oneof the winner would be
        // arbitrary; the second one raises instead. The synthetic oneof of a proto3 optional field
        // does not count.
        Expect(!field.real_containing_oneof() ||
                   !message.GetReflection()->HasOneof(message, field.real_containing_oneof()),
               field, "no other member of its oneof");
        Store(message, field);
      }
    }
  }

private:
  const FieldDescriptor& FieldOfKey(const Message& message) {
    // lua_tostring turns a number into a string in place, which would confuse lua_next if done to
    // a key. Other key types are therefore looked up as '?', which no field can be named.
    const char* name = lua_type(mState, -2) == LUA_TSTRING ? lua_tostring(mState, -2) : "?";
    const FieldDescriptor* field = message.GetDescriptor()->FindFieldByName(name);
    if (!field) {
      luaL_error(mState, "%s has no field '%s'", message.GetTypeName().c_str(), name);
    }
    return *field;
  }

  void FillList(Message& message, const FieldDescriptor& field) {
    Expect(lua_istable(mState, -1), field, "a list");
    // Items are read from 1 to the raw length. Other keys are ignored, and a nil in between raises
    // in Store because no field type accepts it.
    const lua_Unsigned count = lua_rawlen(mState, -1);
    for (lua_Unsigned i = 1; i <= count; ++i) {
      lua_rawgeti(mState, -1, static_cast<lua_Integer>(i));
      Store(message, field);
      lua_pop(mState, 1);
    }
  }

  void FillMap(Message& message, const FieldDescriptor& field) {
    Expect(lua_istable(mState, -1), field, "a table");
    for (lua_pushnil(mState); lua_next(mState, -2); lua_pop(mState, 1)) {
      // A map is stored as repeated entry messages with a key and a value field. The value is on
      // top now, so a copy of the key is pushed to be read, then popped to uncover the value.
      Message& entry = *message.GetReflection()->AddMessage(&message, &field);
      lua_pushvalue(mState, -2);
      Store(entry, *field.message_type()->map_key());
      lua_pop(mState, 1);
      Store(entry, *field.message_type()->map_value());
    }
  }

  void Store(Message& message, const FieldDescriptor& field) {
    Spend(BYTES_PER_VALUE, field);
    const auto put = [&]<class T>(Setter<T> set, Setter<T> add, T value) {
      (message.GetReflection()->*(field.is_repeated() ? add : set))(&message, &field,
                                                                    std::move(value));
    };
    switch (field.cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32:
        return put(&Reflection::SetInt32, &Reflection::AddInt32, Integer<int32_t>(field));
      case FieldDescriptor::CPPTYPE_UINT32:
        return put(&Reflection::SetUInt32, &Reflection::AddUInt32, Integer<uint32_t>(field));
      case FieldDescriptor::CPPTYPE_INT64:
        return put(&Reflection::SetInt64, &Reflection::AddInt64, Integer<int64_t>(field));
      case FieldDescriptor::CPPTYPE_UINT64:
        // Lua integers are signed, so the upper half of the range comes in as negative numbers: -1
        // is stored as 18446744073709551615.
        return put(&Reflection::SetUInt64, &Reflection::AddUInt64,
                   static_cast<uint64_t>(Integer<int64_t>(field)));
      case FieldDescriptor::CPPTYPE_FLOAT:
        return put(&Reflection::SetFloat, &Reflection::AddFloat, static_cast<float>(Number(field)));
      case FieldDescriptor::CPPTYPE_DOUBLE:
        return put(&Reflection::SetDouble, &Reflection::AddDouble, Number(field));
      case FieldDescriptor::CPPTYPE_BOOL:
        return put(&Reflection::SetBool, &Reflection::AddBool, Boolean(field));
      case FieldDescriptor::CPPTYPE_ENUM:
        return put(&Reflection::SetEnumValue, &Reflection::AddEnumValue, Enumerator(field));
      case FieldDescriptor::CPPTYPE_STRING:
        return put(&Reflection::SetString, &Reflection::AddString, Text(field));
      case FieldDescriptor::CPPTYPE_MESSAGE:
        return StoreMessage(message, field);
    }
  }

  void StoreMessage(Message& message, const FieldDescriptor& field) {
    Expect(lua_istable(mState, -1), field, "a table");
    // The top-level message is not counted, so 64 nested levels pass and the 65th raises, which
    // ends the recursion for a table that contains itself.
    Expect(++mDepth <= MAX_DEPTH, field, "less nesting");
    const Reflection& reflection = *message.GetReflection();
    Fill(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                             : *reflection.MutableMessage(&message, &field));
    --mDepth;
  }

  template <class T>
  T Integer(const FieldDescriptor& field) {
    int whole = 0;
    const lua_Integer value = lua_tointegerx(mState, -1, &whole);
    // lua_tointegerx also accepts numeric strings, hence the type test. A float with a whole value
    // passes: 3.0 gives 3, while 3.5 raises, as does -1 for an unsigned 32-bit field.
    Expect(lua_type(mState, -1) == LUA_TNUMBER && whole && std::in_range<T>(value), field,
           "an integer in its range");
    return static_cast<T>(value);
  }

  double Number(const FieldDescriptor& field) {
    Expect(lua_type(mState, -1) == LUA_TNUMBER, field, "a number");
    return lua_tonumber(mState, -1);
  }

  bool Boolean(const FieldDescriptor& field) {
    Expect(lua_isboolean(mState, -1), field, "a boolean");
    return lua_toboolean(mState, -1);
  }

  std::string Text(const FieldDescriptor& field) {
    Expect(lua_type(mState, -1) == LUA_TSTRING, field, "a string");
    const std::string_view text = CheckBytes(mState, -1);
    Spend(text.size(), field);
    return std::string(text);
  }

  int Enumerator(const FieldDescriptor& field) {
    if (lua_type(mState, -1) != LUA_TSTRING) {
      return Integer<int32_t>(field);
    }
    const EnumValueDescriptor* value = field.enum_type()->FindValueByName(Text(field));
    Expect(value != nullptr, field, "a name of its enumeration");
    return value->number();
  }

  void Spend(size_t bytes, const FieldDescriptor& field) {
    mBytes += bytes;
    Expect(mBytes <= MAX_BYTES, field, "a smaller message");
  }

  void Expect(bool holds, const FieldDescriptor& field, const char* expected) {
    if (!holds) {
      luaL_error(mState, "%s expects %s", field.full_name().c_str(), expected);
    }
  }

  template <class T>
  using Setter = void (Reflection::*)(Message*, const FieldDescriptor*, T) const;

  lua_State* mState;
  int mDepth = 0;
  size_t mBytes = 0;
};

}  // namespace

void FillMessage(lua_State* state, int index, Message& message) {
  lua_pushvalue(state, index);
  MessageFiller(state).Fill(message);
  lua_pop(state, 1);
}

}  // namespace gannet::modules
