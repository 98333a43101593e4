#pragma once

#include "platform/script/LuaState.h"

// The hook tables through which the Lua host reaches the binding layer. Start-up fills them.
namespace gannet {

// Makes callbacks of Lua functions and takes them out again. An operation whose hook is unset
// gives an empty callback.
struct DelegateProxy {
  using Delegate = DynamicCallback;
  using DelegateProxyCreateFunc = Callback<Delegate(const LuaFunction&)>;
  using DelegateProxyCreateFuncEx = Callback<Delegate(const LuaFunction&, const LuaTable&)>;
  using DelegateProxyRemoveFunc = Callback<Delegate(const Delegate&, const LuaFunction&)>;
  using DelegateProxyRemoveFuncEx = Callback<Delegate(const Delegate&, const Delegate&)>;
  using DelegateProxyInit = Action;

  static inline DelegateProxyCreateFunc CreateProxy;
  static inline DelegateProxyCreateFuncEx CreateProxyEx;
  static inline DelegateProxyRemoveFunc RemoveProxy;
  static inline DelegateProxyRemoveFuncEx RemoveProxyEx;
  static inline DelegateProxyInit InitProxy;

  static Delegate CreateDelegate(const LuaFunction& func) { return CreateProxy(func); }
  static Delegate CreateDelegate(const LuaFunction& func, const LuaTable& self) {
    return CreateProxyEx(func, self);
  }
  static Delegate RemoveDelegate(const Delegate& obj, const LuaFunction& func) {
    return RemoveProxy(obj, func);
  }
  static Delegate RemoveDelegate(const Delegate& obj, const Delegate& dg) {
    return RemoveProxyEx(obj, dg);
  }
  static void Init() { InitProxy(); }
};

// Registers the native classes in a new state.
struct BinderProxy {
  using Binder = Callback<void(LuaState&)>;

  static inline Binder proxy;

  static void Bind(LuaState& L) { proxy(L); }
};

// Lets a debugger hear of a state.
class LuaDebugDelegate {
public:
  using handler = Callback<void(lua_State*)>;

  static void addHander(const handler& h) { mHandlers += h; }
  static void Notify(lua_State* state) { mHandlers(state); }

private:
  static inline handler mHandlers;
};

void InstallBindingHooks();

}  // namespace gannet
