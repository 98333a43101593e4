/*
 * Publishes the service classes to scripts under names that start with "Gannet.".
 * RegisterServiceTypes is the entry point: it runs one helper for the publisher's SDK and SDKImp,
 * one for adverts and one for the outside SDKs, then adds the notifications itself. Each chain
 * pairs a script-side name with a C++ member, so the strings are a contract with the scripts. A
 * C++ method can be renamed as long as its string stays, while a changed string breaks the scripts
 * that use it.
 */
#include "net/Types.h"
#include "net/services/MobileNotifications.h"
#include "net/services/OutsideSDKs.h"
#include "net/services/RewardAdSDK.h"
#include "net/services/SDKImp.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

namespace {

void DescribePublisher(TypeRegistry& types) {
  using Text = const std::string&;
  // CallAction is overloaded, so its bare address would be ambiguous; Pick selects one overload by
  // its parameter types. All three share one script name: text alone, text with a number, and text
  // with a second text.
  types.Class<TarnwickSDK, Bindable>("Gannet.TarnwickSDK")
      .New<>()
      .Static("CallAction", Pick<Text>(&TarnwickSDK::CallAction))
      .Static("CallAction", Pick<Text, int>(&TarnwickSDK::CallAction))
      .Static("CallAction", Pick<Text, Text>(&TarnwickSDK::CallAction))
      .Static("Init", &TarnwickSDK::Init)
      .Static("Login", &TarnwickSDK::Login)
      .Static("QuickLogin", &TarnwickSDK::QuickLogin)
      .Static("Logout", &TarnwickSDK::Logout)
      .Static("updateRoleInfo", &TarnwickSDK::updateRoleInfo)
      .Static("CallFuncString", &TarnwickSDK::CallFuncString)
      .Static("CallFuncBool", &TarnwickSDK::CallFuncBool)
      .Static("LogEvent", &TarnwickSDK::LogEvent)
      .Static("Bind", &TarnwickSDK::Bind)
      .Static("IsVisitor", &TarnwickSDK::IsVisitor)
      .Static("FBShare", &TarnwickSDK::FBShare)
      .Static("AccountCenter", &TarnwickSDK::AccountCenter)
      .Static("ShowHelp", &TarnwickSDK::ShowHelp);
  // GetRewardAdSDK is bound as a property, so scripts read rewardAdSDK without calling it. It has
  // no setter; the shared instance is replaced through the Instance property of RewardAdSDK.
  types.Class<SDKImp, Bindable>("Gannet.SDKImp")
      .New<>()
      .StaticProperty("rewardAdSDK", &SDKImp::GetRewardAdSDK)
      .Static("InitSDK", &SDKImp::InitSDK)
      .Static("Login", &SDKImp::Login)
      .Static("Logout", &SDKImp::Logout)
      .Static("LogEvent", &SDKImp::LogEvent)
      .Static("GetChannelId", &SDKImp::GetChannelId)
      .Static("GetAppsflyerId", &SDKImp::GetAppsflyerId)
      .Static("Review", &SDKImp::Review)
      .Static("WaitForSureAtt", &SDKImp::WaitForSureAtt);
}

void DescribeAdverts(TypeRegistry& types) {
  // New is bound to the static function and not to the constructor, because a plainly constructed
  // object would have no listeners for the phone side's notices. Setting Instance changes what
  // later reads give, but moves no listener. mAdAvailable asks the SDK at each read. Show may be
  // called without a placement, which is then empty text.
  types.Class<RewardAdSDK, Bindable>("Gannet.RewardAdSDK")
      .Static("New", &RewardAdSDK::New)
      .StaticProperty(
          "Instance", [] { return RewardAdSDK::Instance(); },
          [](RewardAdSDK& ads) { RewardAdSDK::Instance() = Share(&ads); })
      .Method("Init", &RewardAdSDK::Init)
      .Method("Show", &RewardAdSDK::Show)
      .Defaults("")
      .Method("SetParam", &RewardAdSDK::SetParam)
      .Property("mAdAvailable", &RewardAdSDK::IsAdAvailable)
      .Field("mInitFinish", &RewardAdSDK::mInitFinish, Lua)
      .Field("mOnInitCompleteCallBack", &RewardAdSDK::mOnInitCompleteCallBack, Lua)
      .Field("mOnAdAvailableCallBack", &RewardAdSDK::mOnAdAvailableCallBack, Lua)
      .Field("mOnAdUnavailableCallBack", &RewardAdSDK::mOnAdUnavailableCallBack, Lua)
      .Field("mOnAdClickCallBack", &RewardAdSDK::mOnAdClickCallBack, Lua)
      .Field("mOnAdRewardFailedCallBack", &RewardAdSDK::mOnAdRewardFailedCallBack, Lua)
      .Field("mOnAdOpenedCallBack", &RewardAdSDK::mOnAdOpenedCallBack, Lua)
      .Field("mOnAdClosedCallBack", &RewardAdSDK::mOnAdClosedCallBack, Lua)
      .Field("mOnAdRewardSuccessCallBack", &RewardAdSDK::mOnAdRewardSuccessCallBack, Lua);
}

void DescribeOutsideSDKs(TypeRegistry& types) {
  // webClientId is the only state of this class, and the methods beside it never read it.
  types.Statics("Gannet.GoogleLoginManager")
      .StaticField("webClientId", &GoogleLoginManager::webClientId)
      .Static("Init", &GoogleLoginManager::Init)
      .Static("Authenticating", &GoogleLoginManager::Authenticating)
      .Static("SignOut", &GoogleLoginManager::SignOut)
      .Static("Disconnect", &GoogleLoginManager::Disconnect)
      .Static("Authenticated", &GoogleLoginManager::Authenticated);
  // The callback parameters stay in the signatures, so scripts pass them as usual although
  // FaceBookSDK drops them.
  types.Class<FaceBookSDK, Bindable>("Gannet.FaceBookSDK")
      .New<>()
      .Static("Init", &FaceBookSDK::Init)
      .Static("FBLogin", &FaceBookSDK::FBLogin)
      .Static("FBShareLink", &FaceBookSDK::FBShareLink)
      .Static("AppRequest", &FaceBookSDK::AppRequest)
      .Static("GetMyInfo", &FaceBookSDK::GetMyInfo)
      .Static("GetFBFriendInGame", &FaceBookSDK::GetFBFriendInGame)
      .Static("GetFBFriendInvitable", &FaceBookSDK::GetFBFriendInvitable)
      .Static("FBInvite", &FaceBookSDK::FBInvite)
      .Static("FBGetAPPLinkUrl", &FaceBookSDK::FBGetAPPLinkUrl)
      .Static("LogAppEvent", &FaceBookSDK::LogAppEvent);
  // The two callbacks for the SDK's side are not listed, so scripts get no binding for them here.
  types.Class<AIHelpSDK, Bindable>("Gannet.AIHelpSDK")
      .New<>()
      .Static("Init", &AIHelpSDK::Init)
      .Static("IsInit", &AIHelpSDK::IsInit)
      .Static("SetCountArrivedCallback", &AIHelpSDK::SetCountArrivedCallback)
      .Static("Show", &AIHelpSDK::Show)
      .Static("UpdateUserInfo", &AIHelpSDK::UpdateUserInfo)
      .Static("ResetUserInfo", &AIHelpSDK::ResetUserInfo)
      .Static("SwitchLanguage", &AIHelpSDK::SwitchLanguage);
  // No methods are listed for this type or the next. Scripts reach the Apple login through SDKImp,
  // with 8 for InitSDK and 5 for Login.
  types.Class<SiginWithApple, Behaviour>("Gannet.SiginWithApple").Hidden();
  types.Class<GoogleReview, Behaviour>("Gannet.GoogleReview").Hidden();
}

}  // namespace

void RegisterServiceTypes(TypeRegistry& types) {
  DescribePublisher(types);
  DescribeAdverts(types);
  DescribeOutsideSDKs(types);
  // requestPermission is not bound. Scripts go through CheckPermission, which asks only while the
  // matter is open.
  types.Class<MobileNotifications, Behaviour>("Gannet.MobileNotifications")
      .Static("Init", &MobileNotifications::Init)
      .Static("CheckPermission", &MobileNotifications::CheckPermission)
      .Static("IsPermissionGranted", &MobileNotifications::IsPermissionGranted)
      .Static("CreateNotify", &MobileNotifications::CreateNotify)
      .Static("ClearAll", &MobileNotifications::ClearAll);
}

}  // namespace gannet
