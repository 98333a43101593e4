#pragma once

#include <exception>
#include <lua.hpp>
#include <memory>
#include <string_view>

namespace gannet::modules {

// Turns a C++ exception that leaves `Function` into a Lua error.
template <lua_CFunction Function>
int Guarded(lua_State* state) {
  try {
    return Function(state);
  } catch (const std::exception& error) {
    return luaL_error(state, "%s", error.what());
  }
}

inline std::string_view CheckBytes(lua_State* state, int index) {
  luaL_checktype(state, index, LUA_TSTRING);
  size_t size = 0;
  const char* data = lua_tolstring(state, index, &size);
  return {data, size};
}

inline void PushBytes(lua_State* state, std::string_view bytes) {
  lua_pushlstring(state, bytes.data(), bytes.size());
}

// The "nil, message" pair with which the modules answer bad outside data.
inline int PushFailure(lua_State* state, std::string_view message) {
  lua_pushnil(state);
  PushBytes(state, message);
  return 2;
}

// While the state runs its last finalizers, which leave whatever a new userdata holds unreleased.
bool IsClosing(lua_State* state);

// A userdata that shares a native T, which names its metatable in `T::LUA_NAME`. A function works
// on its own copy of the pointer, because any allocation can run a finalizer that releases the box.
template <class T>
class Box {
public:
  static void Push(lua_State* state, std::shared_ptr<T> value, const luaL_Reg* methods = nullptr) {
    if (IsClosing(state)) {
      luaL_error(state, "the Lua state is closing: a %s cannot be given to Lua", T::LUA_NAME);
    }
    auto* slot = new (lua_newuserdatauv(state, sizeof(Slot), 0)) Slot();
    if (luaL_newmetatable(state, T::LUA_NAME)) {
      FillMetatable(state, methods);
    }
    lua_setmetatable(state, -2);
    *slot = std::move(value);
  }

  static std::shared_ptr<T> Check(lua_State* state, int index) {
    const Slot& slot = SlotAt(state, index);
    if (!slot) {
      luaL_error(state, "the %s is closed", T::LUA_NAME);
    }
    return slot;
  }

  static int Release(lua_State* state) {
    SlotAt(state, 1).reset();
    return 0;
  }

private:
  using Slot = std::shared_ptr<T>;

  static Slot& SlotAt(lua_State* state, int index) {
    return *static_cast<Slot*>(luaL_checkudata(state, index, T::LUA_NAME));
  }

  static void FillMetatable(lua_State* state, const luaL_Reg* methods) {
    const luaL_Reg metamethods[] = {{"__gc", Release}, {"__close", Release}, {nullptr, nullptr}};
    luaL_setfuncs(state, metamethods, 0);
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable");
    if (methods) {
      lua_newtable(state);
      luaL_setfuncs(state, methods, 0);
      lua_setfield(state, -2, "__index");
    }
  }
};

}  // namespace gannet::modules
