/*
 * Takes one Lua state from opening to teardown. `Awake` claims `Instance` and may call `Init`,
 * which creates the state, adds the libraries, binds the native types and hands over to
 * `LoadLuaFiles`; by default that starts the looper and then Lua's `Main`. The static lookups go
 * through `Instance` and give null when it has no open state.
 */
#include "core/scripting/LuaClient.h"

#include "core/scripting/BindingHooks.h"
#include "platform/base/Console.h"
#include "platform/script/LuaLooper.h"
#include "platform/script/LuaModules.h"
#include "platform/script/modules/Modules.h"

namespace gannet {

Ref<LuaClient> LuaClient::Instance;

LuaState* LuaClient::GetMainState() {
  return Instance ? Instance->State() : nullptr;
}

LuaFunction LuaClient::GetFunction(std::string_view path) {
  LuaState* state = GetMainState();
  return state != nullptr ? state->GetFunction(path) : nullptr;
}

// A closed state counts as none although its memory is still held, so code that may run late asks
// here instead of testing `mState`.
LuaState* LuaClient::State() const {
  return mState && mState->IsOpen() ? mState.get() : nullptr;
}

void LuaClient::Awake() {
  if (Instance) {
    throw InvalidOperationException("a Lua host is running already");
  }
  Instance = this;
  if (OpensAtCreation()) {
    Init();
  }
}

void LuaClient::Init() {
  // `mState` stays set after the teardown, so a host opens its state at most once.
  if (mState) {
    return;
  }
  InitLoader();
  mState = std::make_unique<LuaState>();
  OpenLibs();
  Bind();
  SceneManager::sceneLoaded += MethodCallback(this, &LuaClient::OnSceneLoaded);
  // Comes last because it may run scripts, which need the libraries and bindings from the steps
  // above.
  LoadLuaFiles();
}

void LuaClient::OpenLibs() {
  mState->Preload("protobuf.c", OpenProtobufModule);
  mState->Preload("struct", OpenStructModule);
  mState->Preload("lpeg", luaopen_lpeg);
  mState->Preload("cjson", luaopen_cjson);
  mState->Preload("cjson.safe", luaopen_cjson_safe);
  mState->Preload("luasqleet", OpenDatabaseModule);
  mState->Preload("socket.core", luaopen_socket_core);
  mState->Preload("mime.core", luaopen_mime_core);
}

void LuaClient::Bind() {
  BinderProxy::Bind(*mState);
  DelegateProxy::Init();
  mState->createCallback = [](const LuaFunction& function) {
    return DelegateProxy::CreateDelegate(function);
  };
  mState->removeCallback = [](const DynamicCallback& all, const DynamicCallback& unwanted) {
    return DelegateProxy::RemoveDelegate(all, unwanted);
  };
}

void LuaClient::OnLoadFinished() {
  StartLooper();
  StartMain(false);
}

void LuaClient::StartLooper() {
  mState->Start();
  loop = GetGameObject().AddComponent<LuaLooper>();
  loop->SetState(*mState);
}

void LuaClient::StartMain(bool dontCall) {
  if (LuaState* state = State()) {
    state->Require("Main");
    // Looked up after "Main" has been loaded, since that script may be what defines the global.
    levelLoaded = state->GetFunction("OnLevelWasLoaded");
    if (!dontCall) {
      CallMain();
    }
  }
}

void LuaClient::CallMain() {
  mState->GetFunction("Main").Call();
}

void LuaClient::OnSceneLoaded(const Scene& scene, LoadSceneMode) {
  levelLoaded.Call(scene.buildIndex);
}

void LuaClient::Destroy() {
  // The flag goes up before any Lua runs, so a quit handler that leads back here returns at once.
  if (State() == nullptr || std::exchange(mTearingDown, true)) {
    return;
  }
  SceneManager::sceneLoaded -= MethodCallback(this, &LuaClient::OnSceneLoaded);
  // Errors are logged step by step, so a failing quit handler does not stop the state from being
  // closed.
  LogExceptions([this] { mState->GetFunction("OnApplicationQuit", false).Call(); });
  LogExceptions([this] { DetachProfiler(); });
  levelLoaded.Release();
  gannet::Destroy(loop);
  mState->Close();
  // Cleared after the Lua calls, so the quit handler and the profiler's `stop` can still reach the
  // state through `GetMainState`.
  Instance = nullptr;
}

void LuaClient::AttachProfiler() {
  if (LuaState* state = State(); state != nullptr && !profiler) {
    profiler = LuaTable(state->Require("Profiler"));
    profiler.GetFunction("start").Call(profiler);
  }
}

void LuaClient::DetachProfiler() {
  // The field is emptied before the call, so no table stays held if `stop` raises.
  const LuaTable attached = std::exchange(profiler, nullptr);
  attached.GetFunction("stop").Call(attached);
}

void LuaClient::OpenCJson() {
  if (LuaState* state = State()) {
    state->Require("cjson");
    state->Require("cjson.safe");
  }
}

}  // namespace gannet
