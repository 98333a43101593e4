#pragma once

#include <lua.hpp>
#include <unordered_map>

#include "platform/script/LuaHandles.h"

namespace gannet {

class LuaState;

// What a state and its handles share. The handles may keep it after the state has gone.
struct LuaLink : std::enable_shared_from_this<LuaLink> {
  static LuaLink& Of(lua_State* thread) {
    return **static_cast<LuaLink**>(lua_getextraspace(thread));
  }

  // Runs the action as a Lua C function, and turns a Lua error into a LuaException. It leaves the
  // stack as it was, and does nothing once the state is closed.
  template <class Action>
  void Protect(const Action& action) {
    RunProtected([](lua_State* state, const void* it) { (*static_cast<const Action*>(it))(state); },
                 &action);
  }

  // Once, on the new state. Outermost calls then find their handler and their room ready.
  void PrepareStack();

  // Makes room for a call, and gives the index of the handler that adds the traceback.
  int BeginCall() {
    const int handler = mDepth == 0 ? 1 : BeginNestedCall();
    ++mDepth;
    return handler;
  }
  void EndCall(int handler) { lua_settop(main, --mDepth == 0 ? handler : handler - 1); }

  // For the error on top of the stack after a failed call.
  [[noreturn]] void ThrowError() const;

  lua_State* main = nullptr;
  LuaState* owner = nullptr;  // null once closed
  // While the closing state runs its finalizers. It finalizes nothing that is made meanwhile, so
  // whatever a new userdata would own must not be given to it.
  bool isClosing = false;
  std::unordered_map<const void*, const Type*> classTables;

private:
  void RunProtected(void (*run)(lua_State*, const void*), const void* action);
  int BeginNestedCall();

  int mDepth = 0;  // of the calls from native code that are under way
};

// Splits an error text into its message and its traceback.
LuaException ToLuaException(std::string_view text);

void PushErrorText(lua_State* state, const std::exception& error);

// Lets a C function throw: Lua gets an error, after the C++ frames have unwound.
template <lua_CFunction Function>
int Guarded(lua_State* state) {
  try {
    return Function(state);
  } catch (const std::exception& error) {
    PushErrorText(state, error);
  }
  return lua_error(state);
}

}  // namespace gannet
