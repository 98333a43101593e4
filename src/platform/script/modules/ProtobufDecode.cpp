/*
 * Turns a protobuf message into a Lua table by descriptors and reflection, so it works without
 * knowing the message class. PushMessage walks the declared fields and hands each to PushMap,
 * PushList or PushValue, and PushValue calls PushMessage again for a nested message. Each of them
 * leaves one value on the stack, which its caller stores.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "platform/script/modules/ModuleSupport.h"
#include "platform/script/modules/ProtobufTables.h"

namespace gannet::modules {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Pushes a single field, or the element `index` of a repeated one.
void PushValue(lua_State* state, const Message& message, const FieldDescriptor& field,
               int index = 0) {
  const Reflection& reflection = *message.GetReflection();
  // Reflection has separate getters for single fields and for elements of repeated ones, and using
  // the wrong kind is a fatal error, so each case names both and the field decides.
  const auto get = [&](auto single, auto element) {
    return field.is_repeated() ? (reflection.*element)(message, &field, index)
                               : (reflection.*single)(message, &field);
  };
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return lua_pushinteger(state, get(&Reflection::GetInt32, &Reflection::GetRepeatedInt32));
    case FieldDescriptor::CPPTYPE_UINT32:
      return lua_pushinteger(state, get(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32));
    case FieldDescriptor::CPPTYPE_INT64:
      return lua_pushinteger(state, get(&Reflection::GetInt64, &Reflection::GetRepeatedInt64));
    case FieldDescriptor::CPPTYPE_UINT64:
      // Lua integers are signed, so values from 2^63 up turn negative: 18446744073709551615
      // arrives as -1, with the same bits.
      return lua_pushinteger(state, static_cast<lua_Integer>(get(&Reflection::GetUInt64,
                                                                 &Reflection::GetRepeatedUInt64)));
    case FieldDescriptor::CPPTYPE_FLOAT:
      return lua_pushnumber(state, get(&Reflection::GetFloat, &Reflection::GetRepeatedFloat));
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return lua_pushnumber(state, get(&Reflection::GetDouble, &Reflection::GetRepeatedDouble));
    case FieldDescriptor::CPPTYPE_BOOL:
      return lua_pushboolean(state, get(&Reflection::GetBool, &Reflection::GetRepeatedBool));
    case FieldDescriptor::CPPTYPE_ENUM:
      // Read as a number, so a value that the enum does not name still gets through.
      return lua_pushinteger(state,
                             get(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue));
    case FieldDescriptor::CPPTYPE_STRING:
      return PushBytes(state, get(&Reflection::GetString, &Reflection::GetRepeatedString));
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return PushMessage(state, field.is_repeated()
                                    ? reflection.GetRepeatedMessage(message, &field, index)
                                    : reflection.GetMessage(message, &field));
  }
}

void PushList(lua_State* state, const Message& message, const FieldDescriptor& field) {
  const int count = message.GetReflection()->FieldSize(message, &field);
  lua_createtable(state, count, 0);
  for (int i = 0; i < count; ++i) {
    PushValue(state, message, field, i);
    // Element 0 goes to place 1, as Lua lists expect.
    lua_rawseti(state, -2, i + 1);
  }
}

void PushMap(lua_State* state, const Message& message, const FieldDescriptor& field) {
  const int count = message.GetReflection()->FieldSize(message, &field);
  lua_createtable(state, 0, count);
  for (int i = 0; i < count; ++i) {
    // Reflection shows a map as a repeated field of entry messages, each with a key and a value
    // field. Should a key occur twice, the later entry overwrites the earlier.
    const Message& entry = message.GetReflection()->GetRepeatedMessage(message, &field, i);
    PushValue(state, entry, *field.message_type()->map_key());
    PushValue(state, entry, *field.message_type()->map_value());
    lua_rawset(state, -3);
  }
}

// A field without presence, such as a plain proto3 integer, counts as there and gives its default.
// An unset field with a declared default of 5 gives 5, but not inside a real oneof, where it would
// look like the chosen member. Other unset fields are left out of the table.
bool IsAbsent(const Message& message, const FieldDescriptor& field) {
  if (!field.has_presence() || message.GetReflection()->HasField(message, &field)) {
    return false;
  }
  return !field.has_default_value() || field.real_containing_oneof();
}

}  // namespace

void PushMessage(lua_State* state, const Message& message) {
  // Each nesting level keeps its tables on the stack while the inner ones are built, so room is
  // requested per level, and too deep a message raises a Lua error.
  luaL_checkstack(state, 8, "message nesting");
  const auto& type = *message.GetDescriptor();
  lua_newtable(state);
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor& field = *type.field(i);
    // A map field also counts as repeated, so this test must come first. Empty maps and lists
    // become empty tables, not nil.
    if (field.is_map()) {
      PushMap(state, message, field);
    } else if (field.is_repeated()) {
      PushList(state, message, field);
    } else if (IsAbsent(message, field)) {
      continue;
    } else {
      PushValue(state, message, field);
    }
    lua_setfield(state, -2, field.name().c_str());
  }
}

}  // namespace gannet::modules
