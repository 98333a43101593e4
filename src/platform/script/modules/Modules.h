#pragma once

struct lua_State;

namespace gannet {

// Openers of our own preloaded modules, as package.preload takes them. Their Lua interfaces are
// in docs/lua-modules.md.
int OpenProtobufModule(lua_State* state);
int OpenStructModule(lua_State* state);
int OpenDatabaseModule(lua_State* state);

}  // namespace gannet
