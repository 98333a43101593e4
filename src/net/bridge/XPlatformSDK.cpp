#include "net/bridge/XPlatformSDK.h"

#include "core/XLog.h"
#include "core/scripting/XLuaClient.h"
#include "net/bridge/XPlatformListener.h"
#include "platform/base/Console.h"
#include "platform/base/Text.h"

namespace gannet {

namespace {

constexpr int SDK_RESULT_CODE = 114;

// Runs the items that are waiting now. The lock is free while one runs, since it may queue more.
template <class Item, class Run>
void Pump(std::mutex& mutex, std::deque<Item>& queue, Run run) {
  std::unique_lock lock(mutex);
  for (size_t waiting = queue.size(); waiting > 0 && !queue.empty(); --waiting) {
    const Item item = std::move(queue.front());
    queue.pop_front();
    lock.unlock();
    try {
      run(item);
    } catch (const std::exception& error) {
      XLog::LogError(error.what());
    }
    lock.lock();
  }
}

}  // namespace

std::shared_ptr<XPlatformSDK> XPlatformSDK::Registered() {
  return std::dynamic_pointer_cast<XPlatformSDK>(GetObject(MODULE_NAME));
}

void XPlatformSDK::AddFuncs(LuaFunction luaFunction, const std::string& name) {
  if (!luaFunction) {
    luaFunction = GetFunction(name);
  }
  if (luaFunction) {
    const std::lock_guard lock(mMsgLock);
    _luaFucDic.try_emplace(name, luaFunction);
  }
}

void XPlatformSDK::RevokeFunc(std::string_view funcName, ValueList objs) {
  if (const std::lock_guard lock(mMsgLock); _luaFucDic.contains(funcName)) {
    mMsgQueue.push_back({std::string(funcName), std::move(objs)});
    return;
  }
  Console::LogError(fmt::format("revoke func fail :{}", funcName));
}

void XPlatformSDK::AddUpdateAction(std::function<void()> updateAction) {
  const std::lock_guard lock(mActionLock);
  mActionQueue.push_back(std::move(updateAction));
}

void XPlatformSDK::platformListener(const std::string& args) {
  const std::vector<std::string_view> pieces = Split(args, ";");
  RevokeFunc(At(pieces, 0), ValueList(pieces.begin() + 1, pieces.end()));
}

void XPlatformSDK::OnInitFunctions() {
  XModule::OnInitFunctions();
  for (const char* name : {"OnInitSdk", "OnLoginSDK", "OnLogoutSDK", "OnBindSDK"}) {
    AddFuncs(name);
  }
  XPlatformListener::AddListener(SDK_RESULT_CODE,
                                 MethodCallback(this, &XPlatformSDK::platformListener));
}

void XPlatformSDK::OnUpdate(float, float) {
  Pump(mActionLock, mActionQueue, [](const std::function<void()>& action) { action(); });
  Pump(mMsgLock, mMsgQueue, [this](const funcCall& call) { CallLua(call); });
}

void XPlatformSDK::CallLua(const funcCall& call) const {
  XLuaClient::CallMethod(_luaFucDic.at(call.name), mScriptTable, Args(call.param));
}

}  // namespace gannet
