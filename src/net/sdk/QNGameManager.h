#pragma once

#include "net/sdk/QNResult.h"

namespace gannet::QN {

// The calls of the publisher's activity. A failure there reaches the caller. Any thread.
class QNGameManager {
public:
  using Callback = std::function<void(QNResult result)>;

  // Results of every kind come to this callback from now on, on a thread of the phone side.
  static void Init(Callback callback);
  static void Login();
  static void SetRoleData(const ValueMap& sdkParam);

  // 1 when the SDK was asked, 0 when it cannot do it.
  static int Logout();
  static int Exit();

  static void SpecialMethod(const std::string& methodName, const std::string& param);
  static void PostJsonEvent(const std::string& jsonData, const ValueMap& sdkParam);
  static void LoadAd(const ValueMap& sdkParam);

  // For diagnosis: logs in through the SDK's own manager and drops the result.
  static void Test();

  // Compact JSON of a map or a list.
  static std::string ConvertJson(const Value& value);

private:
  static void log(const ValueList& args);
};

}  // namespace gannet::QN
