/*
 * Builds a module table whose pack, unpack and size are Lua's own string.pack, string.unpack and
 * string.packsize, loading the string library without setting a global.
 */
#include <lua.hpp>
#include <utility>

#include "platform/script/modules/Modules.h"

namespace gannet {

int OpenStructModule(lua_State* state) {
  static constexpr std::pair<const char*, const char*> ALIASES[] = {
      {"pack", "pack"}, {"unpack", "unpack"}, {"size", "packsize"}};
  luaL_requiref(state, LUA_STRLIBNAME, luaopen_string, 0);
  lua_newtable(state);
  for (const auto& [name, stringFunction] : ALIASES) {
    lua_getfield(state, -2, stringFunction);
    lua_setfield(state, -2, name);
  }
  return 1;
}

}  // namespace gannet
