#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/types/Value.h"

namespace gannet {

using EventParams = OrderedMap<std::string, Value>;

// The publisher's account SDK as Lua sees it. Results come back through the functions of the SDK
// module (XPlatformSDK), once the action "InitBackground" has run. An instance carries nothing.
class TarnwickSDK : public Bindable {
public:
  static void Init();
  static void Login();
  static void QuickLogin() { Login(); }
  static void Logout();
  static void updateRoleInfo(const std::string& severID, const std::string& severName,
                             const std::string& id, const std::string& name,
                             const std::string& level, int type);

  // Actions: "InitBackground", "ExitGame", "Review".
  static void CallAction(const std::string& funcName) { CallAction(funcName, ""); }
  static void CallAction(const std::string& funcName, int paramInt);
  static void CallAction(const std::string& funcName, const std::string& paramStr);
  // "GetChannelAppId", "GetChannelExtra".
  static std::string CallFuncString(const std::string& funcName, const std::string& paramStr);
  // "IsBackgroundInitFinish".
  static bool CallFuncBool(const std::string& funcName);

  // The SDK has nothing behind these.
  static void LogEvent(const std::string& eventName, const EventParams& eventParams);
  static void Bind();
  static bool IsVisitor();
  static void FBShare(std::string_view url, std::string_view content, std::string_view title);
  static void AccountCenter();
  static void ShowHelp(Args /*player*/) {}

  static inline int _channelId = 0;
};

}  // namespace gannet
