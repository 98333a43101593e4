#pragma once

#include <climits>
#include <lua.hpp>

namespace gannet::bench {

// The least that a function can do and not be optimised away.
[[gnu::noinline]] inline void Place(int uiId, int itemId, float x, float y) {
  static volatile float sSink;
  sSink = static_cast<float>(uiId + itemId) + x + y + sSink * 0;
}

inline int CheckInt(lua_State* state, int index) {
  int isWhole = 0;
  const lua_Integer value = lua_tointegerx(state, index, &isWhole);
  if (lua_type(state, index) != LUA_TNUMBER || !isWhole || value < INT_MIN || value > INT_MAX) {
    luaL_typeerror(state, index, "integer");
  }
  return static_cast<int>(value);
}

inline float CheckFloat(lua_State* state, int index) {
  if (lua_type(state, index) != LUA_TNUMBER) {
    luaL_typeerror(state, index, "number");
  }
  return static_cast<float>(lua_tonumber(state, index));
}

// What bound functions are measured against: (int, int, float, float) with the binder's checks.
inline int HandWrittenPlace(lua_State* state) {
  if (lua_gettop(state) != 4) {
    return luaL_error(state, "four arguments expected");
  }
  Place(CheckInt(state, 1), CheckInt(state, 2), CheckFloat(state, 3), CheckFloat(state, 4));
  return 0;
}

}  // namespace gannet::bench
