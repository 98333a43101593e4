#pragma once

#include "platform/script/binding/LuaStack.h"

// How well a Lua value suits a parameter. The form whose costs add up to the least is called.
namespace gannet::match {

constexpr int NONE = -1;
constexpr int EXACT = 0;
constexpr int WIDENED = 1;  // an integer for a number, or nil for an object
constexpr int CONVERTED = 2;
constexpr int LOOSE = 4;
constexpr int ANYTHING = 12;

// A structure of nothing but numbers that fits in a value, such as a vector or a colour. Scripts
// pass them as tables in every frame, so a table for one is read straight into the storage of the
// call, without a value between.
struct NumberStruct {
  // Null for any other type.
  static const NumberStruct* For(const Type& type);

  std::vector<const Member*> fields;
  std::vector<int> keys;  // for each field, its place among those that `PushFieldKeys` gives
  alignas(16) unsigned char prototype[Value::INLINE_SIZE] = {};  // a default one
};

// Given when a field of the table holds something other than a number or nil: `Complex` reads it.
constexpr int NOT_NUMBERS = -2;

// The cost that `Complex` would give for the table, which fills `storage` in the meantime. The
// exact cost is needed only among rivals; otherwise a match is all that counts.
int NumberTable(lua_State* state, int table, const NumberStruct& layout, bool needsCost,
                void* storage);

// Pushes a Lua string for each field name of the number structures, each name in the same place
// for every state, and gives their number. A C function that keeps them as upvalues from
// `firstKey` on passes that to `PlainNumberTable`.
int PushFieldKeys(lua_State* state);

// Reads a table that has no metatable, as `NumberTable` would, but finds the fields by the keys
// that `PushFieldKeys` gave. False where the fields are not all numbers or nil, or none is given:
// `NumberTable` judges those.
bool PlainNumberTable(lua_State* state, int table, int firstKey, const NumberStruct& layout,
                      void* storage);

// For every value but the simple ones below. `needsValue` tells that the argument is not filled in
// and has to be read through a Value.
int Complex(lua_State* state, int index, const Parameter& parameter, Argument& argument,
            bool& needsValue);

// Gives the cost, and fills in the argument where that takes no allocation.
[[gnu::always_inline]] inline int Read(lua_State* state, int index, const Parameter& parameter,
                                       Argument& argument, bool& needsValue) {
  const Type& type = *parameter.type;
  if (type.kind == Type::Kind::Integer || type.kind == Type::Kind::Enum) {
    int isWhole = 0;
    const bool isInteger = lua_isinteger(state, index);
    if (isInteger) {
      // The common case asks Lua no more than it must.
      argument.integer = lua_tointeger(state, index);
      isWhole = 1;
    } else if (lua_type(state, index) == LUA_TNUMBER) {
      argument.integer = lua_tointegerx(state, index, &isWhole);
    }
    const bool fits = isWhole && argument.integer >= type.min && argument.integer <= type.max;
    return !fits ? NONE : isInteger ? EXACT : CONVERTED;
  }
  if (type.kind == Type::Kind::Float || type.kind == Type::Kind::Double) {
    if (lua_type(state, index) != LUA_TNUMBER) {
      return NONE;
    }
    argument.number = lua_tonumberx(state, index, nullptr);
    return EXACT;
  }
  return Complex(state, index, parameter, argument, needsValue);
}

// `Read` does not tell an integer from a float for a number; this adds what that costs.
inline int Widening(lua_State* state, int index, const Type& type) {
  const bool wantsFloat = type.kind == Type::Kind::Float || type.kind == Type::Kind::Double;
  return wantsFloat && lua_isinteger(state, index) ? WIDENED : EXACT;
}

}  // namespace gannet::match
