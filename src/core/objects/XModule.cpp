/*
 * Binds a registry object to a Lua table and forwards its initialisation, messages, resets and
 * removal to functions cached from that table. The module must be registered before
 * `AttachScript`, and `OnUnregister` ends the binding.
 */
#include "core/objects/XModule.h"

#include "core/XConfig.h"
#include "core/XLog.h"
#include "core/scripting/XLuaClient.h"

namespace gannet {

LuaFunction XModule::GetFunction(std::string_view methodName) const {
  return mScriptTable.GetFunction(methodName);
}

void XModule::OnInitFunctions() {
  mInitFunction = mScriptTable.GetFunction(XConfig_Script::_onInit_ref_);
  mResetFunction = mScriptTable.GetFunction(XConfig_Script::_onReset_ref_);
  mMessageFunction = mScriptTable.GetFunction(XConfig_Script::_onMessage_ref_);
  mRemoveFunction = mScriptTable.GetFunction(XConfig_Script::_onRemove_ref_);
}

void XModule::AttachScript(LuaTable table, bool callawake) {
  if (mIsRemoved) {
    XLog::LogError("initScript错误!! 对象未注册!!!", XLog::LogType::Script);
    return;
  }
  // The former table leaves while `mRemoveFunction` is still its own. This also happens when the
  // same table is attached again, so its "onRemove" runs before its "onInit".
  LeaveTable();
  if (!table) {
    return;
  }
  mScriptTable = table;
  // The table knows its module before "onInit" runs.
  table.Set(XConfig::_SCRIPT_CONTAINER_NAME_, this);
  OnInitFunctions();
  if (callawake) {
    XLuaClient::CallMethod(mInitFunction, table);
  }
  if (XConfig::isDebug) {
    XLog::Log(mName + "-- > Script Init Done", XLog::LogType::Script);
  }
}

void XModule::LeaveTable() {
  if (const LuaTable table = mScriptTable) {
    // The table leaves the module even when its "onRemove" fails.
    XLuaClient::CallMethodThen(mRemoveFunction, table,
                               [&] { table.Set(XConfig::_SCRIPT_CONTAINER_NAME_, nullptr); });
  }
}

void XModule::OnUnregister() {
  // Set first, so that an "onRemove" which tries to attach another table is refused; the release
  // below would wipe that binding.
  mIsRemoved = true;
  const ScopeExit release([this] {
    mScriptTable = nullptr;
    mInitFunction = mResetFunction = mMessageFunction = mRemoveFunction = nullptr;
  });
  LeaveTable();
}

void XModule::OnMessage(Args parms) {
  XLuaClient::CallMethod(mMessageFunction, mScriptTable, parms);
}

void XModule::OnReset() {
  XLuaClient::CallMethod(mResetFunction, mScriptTable);
}

}  // namespace gannet
