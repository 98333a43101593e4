/*
 * Passes the script module's operations on to a Lua host that it creates or shares. `Init` and
 * `InitAsync` both go through `CreateHost`, and differ in when the state opens. Messages from
 * other threads wait in a locked queue until `OnUpdate` sends them through `PostMessage`.
 */
#include "core/scripting/XScripts.h"

#include "core/scripting/XLuaClient.h"
#include "core/startup/XApp.h"
#include "platform/base/Console.h"

namespace gannet {

std::optional<std::string> XScripts::LoadFile(std::string_view fileName) {
  return LuaFileLoader::ReadFromCurrent(fileName);
}

Value XScripts::DoFile(std::string_view path) {
  return XLuaClient::DoFile(path);
}

Value XScripts::DoString(std::string_view content) {
  return XLuaClient::DoString(content);
}

void XScripts::PostMessage(Args obj) {
  if (mScriptHandle) {
    mScriptHandle->PostMessage(obj);
  }
}

void XScripts::PostMessageToMainThread(Args obj) {
  const std::lock_guard hold(mQueueLock);
  // Other threads go by this flag under the lock instead of touching the handle. Without a host
  // the message is dropped, so the queue does not grow unread.
  if (mHasHost) {
    mMsgQueue.emplace_back(obj.begin(), obj.end());
  }
}

bool XScripts::Init() {
  CreateHost();
  return true;
}

Task XScripts::InitAsync(std::string abManifestName) {
  {
    // The flag matters just while the component is being created. The block ends before the
    // coroutine can suspend, so hosts made meanwhile elsewhere are not affected.
    const ScopedValue later(XLuaClient::opensLater, true);
    CreateHost();
  }
  const Task opening = mScriptHandle->InitAsync(abManifestName);
  co_await opening;
}

void XScripts::CreateHost() {
  if (!XApp::rootGameObject) {
    XApp::rootGameObject = Create<GameObject>("XAppObject");
    DontDestroyOnLoad(*XApp::rootGameObject);
  }
  // The process has one Lua state, so a second script module shares the running host.
  mScriptHandle = LuaClient::Instance.As<XLuaClient>();
  if (!mScriptHandle) {
    mScriptHandle = XApp::rootGameObject->AddComponent<XLuaClient>();
  }
  const std::lock_guard hold(mQueueLock);
  mHasHost = true;
}

bool XScripts::Reload() {
  if (mScriptHandle) {
    mScriptHandle->Reload();
  }
  return true;
}

void XScripts::Clear() {
  XLuaClient::CallMethod(mRemoveFunction, mScriptTable);
  if (mScriptHandle) {
    mScriptHandle->Clear();
  }
}

void XScripts::StartMain(bool dontCall) {
  if (mScriptHandle) {
    mScriptHandle->StartMain(dontCall);
  }
}

float XScripts::InitProgress() const {
  return mScriptHandle ? mScriptHandle->InitProgress() : 0;
}

bool XScripts::IsInitDone() const {
  return mScriptHandle && mScriptHandle->IsInitDone();
}

LuaTable XScripts::GetTable(std::string_view fullPath) const {
  LuaState* state = LuaClient::GetMainState();
  return state != nullptr ? state->GetTable(fullPath) : nullptr;
}

LuaFunction XScripts::GetFunction(std::string_view fullPath) const {
  return LuaClient::GetFunction(fullPath);
}

void XScripts::OnUpdate(float, float) {
  const std::lock_guard hold(mQueueLock);
  // Refreshed in each pass, so posts are refused again after the host has gone.
  mHasHost = mScriptHandle != nullptr;
  // The count is fixed at the start: if three messages wait and one handler posts a fourth, three
  // go out now and the fourth next frame. The empty test covers a nested pass that has drained the
  // queue.
  for (size_t left = mMsgQueue.size(); left > 0 && !mMsgQueue.empty(); --left) {
    const ValueList message = std::move(mMsgQueue.front());
    // Removed before the call, because Lua may change the queue, and so that a message that raises
    // is not sent again.
    mMsgQueue.pop_front();
    try {
      PostMessage(message);
    } catch (const std::exception& error) {
      Console::LogError(error.what());
    }
  }
}

}  // namespace gannet
