#pragma once

#include "net/sdk/TarnwickSDK.h"

namespace gannet {

class RewardAdSDK;

// Chooses an SDK by the number that the scripts have for it. An unknown number does nothing.
class SDKImp : public Bindable {
public:
  static void InitSDK(int typeNumber);
  static void Login(int typeNumber);
  static void Logout(int typeNumber);
  static void LogEvent(const std::string& eventName, const EventParams& eventParams,
                       int typeNumber);

  static int GetChannelId() { return TarnwickSDK::_channelId; }
  static std::shared_ptr<RewardAdSDK> GetRewardAdSDK();

  // This build has nothing behind these.
  static std::string GetAppsflyerId() { return "123"; }
  static void Review() {}
  static void WaitForSureAtt() {}
};

}  // namespace gannet
