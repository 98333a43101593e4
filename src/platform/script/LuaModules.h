#pragma once

struct lua_State;

// The native modules that a state can preload.
extern "C" {
int luaopen_lpeg(lua_State* state);
int luaopen_cjson(lua_State* state);
int luaopen_cjson_safe(lua_State* state);
int luaopen_socket_core(lua_State* state);
int luaopen_mime_core(lua_State* state);
}
