#pragma once

#include "core/objects/IXModule.h"
#include "core/objects/XObject.h"

namespace gannet {

// A registry member bound to a Lua table, from `AttachScript` until it is unregistered. The table's
// "Container" field holds the module meanwhile.
class XModule : public XObject, public IXModule {
public:
  XModule() { mType = _ObjectType_Object | _ObjectType_Module; }

  bool HasScript() const override { return static_cast<bool>(mScriptTable); }
  LuaFunction GetFunction(std::string_view methodName) const override;
  virtual void OnInitFunctions();
  void AttachScript(LuaTable table, bool callawake) override;
  LuaTable GetTable() const override { return mScriptTable; }

  void OnUnregister() override;
  void OnMessage(Args parms) override;
  void OnReset() override;

protected:
  LuaTable mScriptTable;
  LuaFunction mInitFunction;
  LuaFunction mResetFunction;
  LuaFunction mMessageFunction;
  LuaFunction mRemoveFunction;

private:
  void LeaveTable();
};

}  // namespace gannet
