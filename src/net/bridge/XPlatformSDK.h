#pragma once

#include <deque>
#include <mutex>
#include "core/objects/XModule.h"
#include "platform/base/StringMap.h"

namespace gannet {

// The module that turns SDK results into calls of its Lua table's functions. Results and work may
// be queued from any thread; both run in the module's update, the work first.
class XPlatformSDK : public XModule {
public:
  struct funcCall {
    std::string name;
    ValueList param;
  };

  // The name under which the SDK wrappers look it up.
  static constexpr std::string_view MODULE_NAME = "x_platformSDK";

  // The registered module, or null.
  static std::shared_ptr<XPlatformSDK> Registered();

  static bool IsEnabled() { return _enable; }
  static void SetEnabled(bool enabled) { _enable = enabled; }

  // The first function of a name stays. Without one, the table's function of that name serves.
  void AddFuncs(const std::string& name) { AddFuncs({}, name); }
  void AddFuncs(LuaFunction luaFunction, const std::string& name);

  void RevokeFunc(std::string_view funcName, ValueList objs);
  void AddUpdateAction(std::function<void()> updateAction);

  // Takes a platform message's payload: a function's name and its arguments, joined by ";".
  void platformListener(const std::string& args);

  void OnInitFunctions() override;
  void OnUpdate(float dtTime, float unscaleDtTime) override;

private:
  static inline bool _enable = true;

  void CallLua(const funcCall& call) const;

  // Only the main thread adds functions, so it alone may read them without the lock.
  std::mutex mMsgLock;
  StringMap<LuaFunction> _luaFucDic;
  std::deque<funcCall> mMsgQueue;

  std::mutex mActionLock;
  std::deque<std::function<void()>> mActionQueue;
};

}  // namespace gannet
