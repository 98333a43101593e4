/*
 * Points the hooks for making, removing and binding at the Lua state's own operations; `InitProxy`
 * is left unset.
 */
#include "core/scripting/BindingHooks.h"

namespace gannet {

void InstallBindingHooks() {
  using Delegate = DelegateProxy::Delegate;
  DelegateProxy::CreateProxy = [](const LuaFunction& func) { return LuaState::MakeCallback(func); };
  DelegateProxy::CreateProxyEx = &LuaState::MakeCallback;
  // `obj` is a copy, so the caller's callback stays as it was.
  DelegateProxy::RemoveProxy = [](Delegate obj, const LuaFunction& func) {
    return obj -= LuaState::MakeCallback(func);
  };
  DelegateProxy::RemoveProxyEx = [](Delegate obj, const Delegate& dg) { return obj -= dg; };
  BinderProxy::proxy = [](LuaState& state) { state.BindTypes(); };
}

}  // namespace gannet
