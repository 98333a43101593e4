/*
 * Drives rewarded adverts: calls go out as named actions of TarnwickSDK, and results come back as
 * numbered notices through XPlatformListener. MakeListening ties an instance to both notices,
 * which end in the callbacks that scripts set on it. Init belongs before Show, since it has the
 * SDK set up its adverts and load one ahead.
 */
#include "net/services/RewardAdSDK.h"

#include "core/XLog.h"
#include "net/bridge/XPlatformListener.h"
#include "net/sdk/TarnwickSDK.h"
#include "platform/base/Scope.h"

namespace gannet {

namespace {

constexpr int AD_OPENED_CODE = 115;
constexpr int AD_CLOSED_CODE = 116;

}  // namespace

// Made on first use. The result is a reference to the slot itself, so a caller can put another
// instance there.
std::shared_ptr<RewardAdSDK>& RewardAdSDK::Instance() {
  auto& instance = Immortal<std::shared_ptr<RewardAdSDK>>();
  if (!instance) {
    instance = MakeListening();
  }
  return instance;
}

std::shared_ptr<RewardAdSDK> RewardAdSDK::New() {
  // The shared instance comes first, or it would take the notices from this one later.
  Instance();
  return MakeListening();
}

std::shared_ptr<RewardAdSDK> RewardAdSDK::MakeListening() {
  const auto ads = std::make_shared<RewardAdSDK>();
  // The lambdas hold the shared_ptr, so a registered listener keeps its instance alive even when
  // no script does.
  XPlatformListener::AddListener(AD_OPENED_CODE,
                                 [ads](const std::string& payload) { ads->_OnAdOpen(payload); });
  XPlatformListener::AddListener(AD_CLOSED_CODE,
                                 [ads](const std::string& adEnd) { ads->_OnAdClose(adEnd); });
  XLog::Log("RewardAdSDK Instance!");
  return ads;
}

void RewardAdSDK::Init(const std::string& userId, std::string_view) {
  XLog::Log("RewardAdSDK Init!" + userId);
  TarnwickSDK::CallAction("initAd");
  TarnwickSDK::CallAction("preLoadAd");
  mInitFinish = true;
}

bool RewardAdSDK::Show(std::string_view) {
  if (IsAdAvailable()) {
    TarnwickSDK::CallAction("callShowAd");
    XLog::Log("RewardAd Show!");
  } else {
    XLog::LogError("RewardAd Show Fail");
  }
  // Asked anew after the call, so the result does not tell whether this advert was shown.
  return IsAdAvailable();
}

void RewardAdSDK::SetParam(const Value& rewardType, const Value& adUid) {
  XLog::Log("SetParam" + rewardType.ToString() + "  " + adUid.ToString());
}

bool RewardAdSDK::IsAdAvailable() const {
  return TarnwickSDK::CallFuncBool("isReadyAd");
}

// Only the exact text "true" earns the reward, which is reported before the close. Any other text
// reports just the close.
void RewardAdSDK::_OnAdClose(const std::string& adEnd) {
  if (adEnd == "true") {
    mOnAdRewardSuccessCallBack();
  }
  mOnAdClosedCallBack();
}

}  // namespace gannet
