/*
 * Registers the script layer's types: LuaLooper, hidden so that Lua gets no class table for it,
 * the count of live handles, and a console function that logs a value's text as a LuaException.
 */
#include "platform/script/Types.h"

#include "platform/base/Console.h"
#include "platform/script/LuaLooper.h"
#include "platform/script/binding/LuaLink.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

void RegisterScriptTypes(TypeRegistry& types) {
  types.Class<LuaLooper, Behaviour>("Engine.LuaLooper").Hidden();
  types.Statics("Engine").StaticProperty("luaHandleCount", &LuaHandle::LiveCount);
  types.Statics("Engine.Console").Static("LogException", [](const Value& error) {
    Console::LogException(ToLuaException(error.ToString()));
  });
}

}  // namespace gannet
