/*
 * Measures the cost of crossing between C++ and Lua in both directions. One benchmark has the same
 * Lua loop call a bound function and a hand-written one; the other calls a Lua function through
 * LuaFunction and through the bare C API.
 */
#include "Bench.h"
#include "platform/base/Math.h"
#include "platform/types/TypeRegistry.h"
#include "script/HandWritten.h"
#include "support/Runtime.h"

namespace gannet::bench {

GANNET_BENCH(lua_call, 1.3) {
  test::Runtime runtime;
  TypeRegistry()
      .Statics("Measured")
      .Static("Place", [](int uiId, int itemId, Vector2 at) { Place(uiId, itemId, at.x, at.y); })
      .Static("Place", &Place);
  LuaState state;
  state.BindTypes();
  lua_register(state.Native(), "HandWritten", HandWrittenPlace);
  // The function comes in as an argument and is kept in a local, so the loop does no global
  // lookup.
  const LuaFunction loop =
      state.Load("local place = ... for i = 1, 300000 do place(1, i, 0.5, 2.5) end", "loop");
  const LuaFunction bound = state.GetFunction("Measured.Place");
  const LuaFunction handWritten = state.GetFunction("HandWritten");
  return TimeRatio([&] { loop.Call(bound); }, [&] { loop.Call(handWritten); }, 40);
}

GANNET_BENCH(lua_callback, 1.5) {
  constexpr int CALLS = 200'000;
  test::Runtime runtime;
  LuaState state;
  state.DoString("Window = { time = 0 } function Update(self, a, b) self.time = a + b end",
                 "setup");
  const LuaFunction update = state.GetFunction("Update");
  const LuaTable window = state.GetTable("Window");

  lua_State* bare = state.Native();
  lua_getglobal(bare, "Update");
  // luaL_ref pops the value and keeps it in the registry, where the loop fetches it by number
  // instead of by name.
  const int updateKey = luaL_ref(bare, LUA_REGISTRYINDEX);
  lua_getglobal(bare, "Window");
  const int windowKey = luaL_ref(bare, LUA_REGISTRYINDEX);

  const auto ours = [&] {
    for (int i = 0; i < CALLS; ++i) {
      update.Call(window, 0.5f, 0.25f);
    }
  };
  const auto reference = [&] {
    for (int i = 0; i < CALLS; ++i) {
      lua_rawgeti(bare, LUA_REGISTRYINDEX, updateKey);
      lua_rawgeti(bare, LUA_REGISTRYINDEX, windowKey);
      lua_pushnumber(bare, 0.5);
      lua_pushnumber(bare, 0.25);
      lua_pcall(bare, 3, 0, 0);
    }
  };
  return TimeRatio(ours, reference, 40);
}

}  // namespace gannet::bench
