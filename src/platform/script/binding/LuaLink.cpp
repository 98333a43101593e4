/*
 * Runs native actions inside protected Lua calls, so that a Lua error comes back as a
 * LuaException. RunProtected takes the handler's index from BeginCall, leaves the action in
 * tPending for RunPending, and has EndCall restore the stack whether or not the call failed.
 * PrepareStack has to run on the empty main stack, because outermost calls expect the handler at
 * index 1.
 */
#include "platform/script/binding/LuaLink.h"

#include "platform/base/Scope.h"
#include "platform/base/Text.h"

namespace gannet {
namespace {

constexpr std::string_view TRACEBACK_MARK = "\nstack traceback:";

// The handler, the function and the arguments of any call that is not given a list.
constexpr int CALL_SLOTS = 30;

int AddTraceback(lua_State* state) {
  size_t size = 0;
  const char* text = luaL_tolstring(state, 1, &size);
  // An error that has passed through native code has the deeper traceback already.
  if (!Contains({text, size}, TRACEBACK_MARK)) {
    luaL_traceback(state, state, text, 1);
  }
  return 1;
}

struct ProtectedAction {
  void (*run)(lua_State*, const void*);
  const void* action;
};

// Not on the Lua stack, where a debug hook could get at it.
thread_local ProtectedAction tPending;

int RunPending(lua_State* state) {
  // Taken out before it runs, so a second call of this function finds nothing to do.
  if (const ProtectedAction pending = std::exchange(tPending, {}); pending.run != nullptr) {
    pending.run(state, pending.action);
  }
  return 0;
}

}  // namespace

void LuaLink::PrepareStack() {
  if (!lua_checkstack(main, CALL_SLOTS)) {
    throw std::bad_alloc();
  }
  lua_pushcfunction(main, AddTraceback);
}

int LuaLink::BeginNestedCall() {
  CheckStackDepth();
  if (!lua_checkstack(main, CALL_SLOTS)) {
    throw StackOverflowException("the Lua stack is full");
  }
  lua_pushcfunction(main, AddTraceback);
  return lua_gettop(main);
}

void LuaLink::ThrowError() const {
  size_t size = 0;
  const char* text = lua_tolstring(main, -1, &size);
  throw ToLuaException(text != nullptr ? std::string_view(text, size) : "unknown error");
}

void LuaLink::RunProtected(void (*run)(lua_State*, const void*), const void* action) {
  if (owner == nullptr) {
    return;
  }
  const int handler = BeginCall();
  const ScopeExit restore([&] { EndCall(handler); });
  const ScopedValue pending(tPending, {run, action});
  lua_pushcfunction(main, Guarded<RunPending>);
  if (lua_pcall(main, 0, 0, handler) != LUA_OK) {
    // The text is copied into the exception before unwinding lets restore cut the stack back.
    ThrowError();
  }
}

LuaException ToLuaException(std::string_view text) {
  constexpr std::string_view OWN_NAME = "LuaException: ";
  text.remove_prefix(text.starts_with(OWN_NAME) ? OWN_NAME.size() : 0);
  const size_t mark = text.find(TRACEBACK_MARK);
  // The mark begins with a newline, which is skipped: "boom\nstack traceback: ..." gives "boom"
  // and "stack traceback: ...".
  return {std::string(text.substr(0, mark)),
          mark == std::string_view::npos ? "" : std::string(text.substr(mark + 1))};
}

void PushErrorText(lua_State* state, const std::exception& error) {
  // The arguments are no longer needed, and dropping them makes room for the text.
  lua_settop(state, 0);
  const std::string text = Describe(error);
  lua_pushlstring(state, text.data(), text.size());
}

}  // namespace gannet
