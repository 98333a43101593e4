#pragma once

#include "platform/script/binding/LuaLink.h"

namespace gannet {

// The userdata in which Lua holds an instance, a structure, a live view or a callback.
struct Box {
  static constexpr uint64_t MARK = 0x67616e6e65742121;

  // Null for any other value.
  static Box* At(lua_State* state, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(state, index));
    return box != nullptr && lua_rawlen(state, index) == sizeof(Box) && box->mark == MARK ? box
                                                                                          : nullptr;
  }

  // Vectors and colours hold nothing, and are far cheaper without a finalizer.
  static bool NeedsFinalizer(const Type& type, const Value& value) {
    return type.kind != Type::Kind::Struct || !value.IsPlain();
  }

  uint64_t mark = MARK;
  const Type* type;  // the class, structure, list or callback type that gave it its metatable
  Value value;       // nil once it has been collected
};

// Moves Values to and from the Lua stack. Any of it may raise a Lua error or throw.
class LuaStack {
public:
  // Once for each state.
  static void Prepare(lua_State* state);

  static void Push(lua_State* state, const Value& value);

  // A table or function comes as a reference to it.
  static Value Read(lua_State* state, int index);

  // Also turns a table into the list, map or structure that the type is, and a function into a
  // callback.
  static Value ReadAs(lua_State* state, int index, const Type& type);

  // Makes the table or live view at the index hold exactly this list or map.
  static void Fill(lua_State* state, int index, const Value& content);

  // Gives the box the metatable of its object's class, which changes when a transform is replaced.
  // Tells whether it had another.
  static bool RefreshClass(lua_State* state, int index, Box& box);

  // The type that a class table stands for, or null.
  static const Type* ClassAt(lua_State* state, int index);

  static std::string_view Text(lua_State* state, int index) {
    size_t size = 0;
    const char* text = lua_tolstring(state, index, &size);
    return {text, size};
  }

  static void PushText(lua_State* state, std::string_view text) {
    lua_pushlstring(state, text.data(), text.size());
  }

  // Empty when the value is not of the handle's kind.
  static LuaFunction FunctionAt(lua_State* state, int index);
  static LuaTable TableAt(lua_State* state, int index);
};

// How error messages name a type.
std::string NameForLua(const Type& type);

}  // namespace gannet
