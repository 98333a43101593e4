#pragma once

#include "platform/script/binding/LuaLink.h"

namespace gannet {

// Opens Lua's libraries, less the few functions by which a script could corrupt the state: those
// that load bytecode or native code, or reach the registry, hidden metatables or native upvalues.
// `print` writes to the console and `require` asks the current loader.
void OpenStandardLibrary(lua_State* state);

// Pushes the compiled chunk, or raises.
void PushChunk(lua_State* state, std::string_view text, std::string_view chunkName);

}  // namespace gannet
