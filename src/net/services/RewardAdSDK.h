#pragma once

#include "platform/types/Value.h"

namespace gannet {

// Rewarded adverts, through the named actions of the publisher's SDK. The newest instance hears the
// phone side's notices, and lives for as long as it does.
class RewardAdSDK : public Bindable {
public:
  static std::shared_ptr<RewardAdSDK>& Instance();
  static std::shared_ptr<RewardAdSDK> New();

  void Init(const std::string& userId, std::string_view appKey);
  // Gives the availability afterwards.
  bool Show(std::string_view placement = {});
  void SetParam(const Value& rewardType, const Value& adUid);
  bool IsAdAvailable() const;

  Action mOnAdOpenedCallBack;
  Action mOnAdClosedCallBack;
  Action mOnAdRewardSuccessCallBack;
  bool mInitFinish = false;

  // Scripts set these, but the phone side has no notice for them.
  Action mOnInitCompleteCallBack;
  Action mOnAdAvailableCallBack;
  Action mOnAdUnavailableCallBack;
  Action mOnAdClickCallBack;
  Callback<void(int, const std::string&)> mOnAdRewardFailedCallBack;

private:
  static std::shared_ptr<RewardAdSDK> MakeListening();

  void _OnAdOpen(const std::string& /*payload*/) { mOnAdOpenedCallBack(); }
  void _OnAdClose(const std::string& adEnd);
};

}  // namespace gannet
