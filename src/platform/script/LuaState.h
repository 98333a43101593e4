#pragma once

#include "platform/script/LuaHandles.h"

struct lua_State;

namespace gannet {

// One Lua state. More than one can exist. Its owner must not destroy it while Lua runs in it;
// `Close` is safe at any time. Lua errors arrive as LuaException.
class LuaState {
public:
  using OpenModule = int (*)(lua_State*);

  LuaState();
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  // From now on every handle reads as empty and every operation does nothing.
  void Close();
  bool IsOpen() const;

  // Lets `require` find a native module (see LuaModules.h).
  void Preload(const char* name, OpenModule open);

  // Makes the class table of every described type that is not hidden.
  void BindTypes();

  // Runs the start script "Engine", which brings the beats and the waits of coroutines. The loader
  // is asked for it first, then the embedded copy serves.
  void Start();

  // Each gives the chunk's first result. Only text is loaded: bytecode can corrupt the state.
  Value DoString(std::string_view chunk, std::string_view chunkName);
  Value DoFile(std::string_view fileName);
  Value Require(std::string_view moduleName);
  LuaFunction Load(std::string_view chunk, std::string_view chunkName);

  // A global, or with dots a field of one. A miss gives an empty handle and, if asked, a warning.
  LuaFunction GetFunction(std::string_view path, bool logMiss = true);
  LuaTable GetTable(std::string_view path, bool logMiss = true);

  LuaTable Globals();
  LuaTable NewTable();

  // A class table that is not put among the globals.
  LuaTable ClassTable(const Type& type);

  // The message with the traceback of the Lua code that is calling native code now.
  std::string Traceback(std::string_view message);

  void CollectGarbage();

  // How a Lua function becomes a callback and how `-` takes one out. Unset, they are
  // `MakeCallback` and plain subtraction.
  std::function<DynamicCallback(const LuaFunction&)> createCallback;
  std::function<DynamicCallback(const DynamicCallback&, const DynamicCallback&)> removeCallback;

  // A callback that calls the function, with `self` first when that is set.
  static DynamicCallback MakeCallback(const LuaFunction& function, const LuaTable& self = {});

  // Only recorded: 64-bit integers are always Lua's own.
  bool useNativeInt64 = true;

  // Code that uses it must leave the stack as it was, and must not run bound functions through it.
  lua_State* Native() const;

private:
  LuaTable HolderOf(std::string_view& path);

  std::shared_ptr<struct LuaLink> mLink;
};

}  // namespace gannet
