/*
 * Opens Lua's standard libraries and then narrows them, wrapping some functions and removing
 * others. A wrapper holds the function it replaces as its first upvalue and hands the arguments on
 * through CallOriginal. Script files arrive by `require`, whose second searcher is AskLoader, and
 * are compiled by PushChunk, which takes source text but no bytecode.
 */
#include "platform/script/binding/StandardLibrary.h"

#include <algorithm>
#include "platform/base/Console.h"
#include "platform/script/LuaFileLoader.h"
#include "platform/script/binding/LuaStack.h"

namespace gannet {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

int CallOriginal(lua_State* state) {
  lua_pushvalue(state, lua_upvalueindex(1));
  // lua_call expects the function below its arguments. Afterwards the stack holds nothing but the
  // results, so its height is their count.
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
  return lua_gettop(state);
}

template <int MODE_INDEX>
int LoadTextOnly(lua_State* state) {
  // Grows the stack to the mode but not beyond: `load(text)` becomes `load(text, nil, "t")`.
  // `load` tells a missing environment from a nil one, so none may be added, and one that was
  // given stays.
  lua_settop(state, std::max(lua_gettop(state), MODE_INDEX));
  lua_pushliteral(state, "t");
  lua_replace(state, MODE_INDEX);
  return CallOriginal(state);
}

// Closing a coroutine runs its pending __close handlers, which may close further coroutines. Lua
// does not count that as nesting, so the machine's own stack is measured.
int CloseCoroutine(lua_State* state) {
  CheckStackDepth();
  return CallOriginal(state);
}

int SpareNativeFunctions(lua_State* state) {
  // For a native function the answer is no result, as if it had no such upvalue.
  return lua_iscfunction(state, 1) ? 0 : CallOriginal(state);
}

int Print(lua_State* state) {
  std::string line;
  for (int index = 1, count = lua_gettop(state); index <= count; ++index) {
    luaL_tolstring(state, index, nullptr);
    line.append(index > 1 ? "\t" : "").append(LuaStack::Text(state, -1));
    lua_pop(state, 1);
  }
  Console::Log(line);
  return 0;
}

int AskLoader(lua_State* state) {
  const std::string name = luaL_checkstring(state, 1);
  const std::optional<std::string> text = LuaFileLoader::ReadFromCurrent(name);
  if (!text) {
    // A searcher that finds nothing returns text, which `require` adds to its error message.
    lua_pushfstring(state, "no script '%s' in the script folder or bundles", name.c_str());
    return 1;
  }
  PushChunk(state, *text, "@" + name);
  return 1;
}

// Both work on the table at the top of the stack.
void Wrap(lua_State* state, const char* name, lua_CFunction wrapper) {
  lua_getfield(state, -1, name);
  lua_pushcclosure(state, wrapper, 1);
  lua_setfield(state, -2, name);
}

void Remove(lua_State* state, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    lua_pushnil(state);
    lua_setfield(state, -2, name);
  }
}

}  // namespace

void OpenStandardLibrary(lua_State* state) {
  luaL_openlibs(state);
  lua_register(state, "print", Guarded<Print>);
  lua_pushglobaltable(state);
  Wrap(state, "load", LoadTextOnly<3>);
  Wrap(state, "loadfile", LoadTextOnly<2>);

  lua_getglobal(state, "coroutine");
  Wrap(state, "close", Guarded<CloseCoroutine>);
  lua_pop(state, 1);

  lua_getglobal(state, "debug");
  Wrap(state, "getupvalue", SpareNativeFunctions);
  Wrap(state, "setupvalue", SpareNativeFunctions);
  Remove(state, {"getregistry", "getmetatable", "setmetatable", "getuservalue", "setuservalue",
                 "setlocal", "upvalueid", "debug"});

  // Runs after the wrapping, so `dofile` captures the `loadfile` that is limited to text. The
  // first searcher, for preloaded modules, stays ahead of AskLoader, which arrives as `...`.
  PushChunk(state, R"(
    local assert, loadfile = assert, loadfile
    function dofile(name) return assert(loadfile(name))() end
    package.loadlib = nil
    package.searchers = { package.searchers[1], (...) })",
            "=Gannet");
  lua_pushcfunction(state, Guarded<AskLoader>);
  lua_call(state, 1, 0);
  // The debug table and the global table.
  lua_pop(state, 2);
}

void PushChunk(lua_State* state, std::string_view text, std::string_view chunkName) {
  text.remove_prefix(text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
  // Lua shows a name after "=" or "@" as it stands, but would quote a bare one as a piece of
  // source, so a bare name gets "=".
  const std::string name = fmt::format(
      "{}{}", chunkName.starts_with('@') || chunkName.starts_with('=') ? "" : "=", chunkName);
  if (luaL_loadbufferx(state, text.data(), text.size(), name.c_str(), "t") != LUA_OK) {
    lua_error(state);
  }
}

}  // namespace gannet
