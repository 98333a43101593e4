/*
 * Runs the game's Lua host on top of the base client. The state opens either at creation or at the
 * end of `InitAsync`, once the script loader is ready. Scene, low-memory and native messages then
 * go to Lua globals that are looked up on first use.
 */
#include "core/scripting/XLuaClient.h"

#include "core/loaders/XScriptConfig.h"
#include "core/loaders/XScriptsLoaderBase.h"
#include "platform/base/Console.h"
#include "platform/host/Application.h"

namespace gannet {

std::shared_ptr<XScriptsLoaderBase> XLuaClient::scriptLoader;
XLuaClient::CallBeforMain XLuaClient::DoSomethingCallBeforMain;

Value XLuaClient::DoFile(std::string_view fileName) {
  LuaState* state = GetMainState();
  return state != nullptr ? state->DoFile(fileName) : Value();
}

Value XLuaClient::Require(std::string_view fileName) {
  LuaState* state = GetMainState();
  return state != nullptr ? state->Require(fileName) : Value();
}

Value XLuaClient::DoString(std::string_view chunk, std::string_view chunkName) {
  LuaState* state = GetMainState();
  return state != nullptr ? state->DoString(chunk, chunkName) : Value();
}

lua_State* XLuaClient::GetL() {
  const LuaState* state = GetMainState();
  return state != nullptr ? state->Native() : nullptr;
}

void XLuaClient::ShowStack(std::string_view message) {
  throw LuaException(std::string(message), {});
}

std::string XLuaClient::StackMsg(std::string_view message) {
  LuaState* state = GetMainState();
  return state != nullptr ? state->Traceback(message) : std::string(message);
}

void XLuaClient::SetUseNativeInt64(bool b) {
  if (LuaState* state = GetMainState()) {
    state->useNativeInt64 = b;
  }
}

std::shared_ptr<LuaFileLoader> XLuaClient::InitLoader() {
  // After `InitAsync` the loader is already set, so the blocking `Init` is for a host that opens
  // at creation without one.
  if (!scriptLoader) {
    scriptLoader = XScriptConfig::Instance();
    scriptLoader->Init();
  }
  return scriptLoader;
}

// Unlike the base version this stops short of Lua's `Main`, which waits for a separate `StartMain`
// call.
void XLuaClient::OnLoadFinished() {
  Application::lowMemory += MethodCallback(this, &XLuaClient::OnLowMemory);
  StartLooper();
  DoSomethingCallBeforMain();
}

void XLuaClient::CacheGlobal(LuaFunction& function, std::string_view name) const {
  // A name that is not found leaves the handle empty and is looked up again next time, so scripts
  // may define it late.
  if (!function && State() != nullptr) {
    function = State()->GetFunction(name);
  }
}

void XLuaClient::OnSceneLoaded(const Scene& scene, LoadSceneMode mode) {
  CacheGlobal(levelLoaded, "OnLevelWasLoaded");
  levelLoaded.Call(scene.buildIndex, mode);
}

void XLuaClient::OnLowMemory() {
  CacheGlobal(onLowMemoryFunction, "OnLowMemory");
  onLowMemoryFunction.Call();
}

void XLuaClient::PostMessage(Args obj) {
  CacheGlobal(messageFunction, "OnNativeMessage");
  messageFunction.Call(obj);
}

void XLuaClient::Reload() {
  if (scriptLoader) {
    scriptLoader->Reload();
  }
}

void XLuaClient::Clear() {
  if (scriptLoader) {
    scriptLoader->Clear();
  }
}

// The name is taken by value so that it outlives the caller's argument while the coroutine is
// suspended.
Task XLuaClient::InitAsync(std::string abManifestName) {
  isInitDone = false;
  if (!scriptLoader) {
    scriptLoader = XScriptConfig::Instance();
    const Task loading = scriptLoader->InitAsync(abManifestName);
    co_await loading;
  }
  // Also covers a loader kept from an earlier host that is still loading.
  while (!scriptLoader->IsInitDone()) {
    co_await NextFrame();
  }
  // `Init` does nothing if the state exists. A failure is logged and the flag below is set
  // regardless, so `IsInitDone` tells that the attempt has ended, not that it succeeded.
  LogExceptions([this] { Init(); });
  isInitDone = true;
}

float XLuaClient::InitProgress() const {
  return scriptLoader ? scriptLoader->InitProgress() : 0;
}

void XLuaClient::Destroy() {
  Application::lowMemory -= MethodCallback(this, &XLuaClient::OnLowMemory);
  // The handles are released while the state is still open, since the base call closes it.
  messageFunction.Release();
  onLowMemoryFunction.Release();
  LuaClient::Destroy();
}

}  // namespace gannet
