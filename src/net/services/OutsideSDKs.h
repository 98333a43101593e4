/*
 * Gives the script bindings and SDKImp the classes and calls they expect, with empty inline bodies
 * or logging functions behind them. Callers therefore need no special case for a build without
 * these SDKs. They must not wait for an answer, though: callbacks handed in are dropped, and a
 * login or an initialised flag does not follow from the calls that ask for it.
 */
#pragma once

#include "net/sdk/TarnwickSDK.h"
#include "platform/scene/Behaviour.h"

// The SDKs that scripts call but that this build does not carry. Their operations at most log.

namespace gannet {

class GoogleLoginManager {
public:
  static void Init() {}
  static void Authenticating() {}
  static void SignOut() {}
  static void Disconnect() {}
  // True without any login and also after SignOut, since nothing here keeps a login state.
  static bool Authenticated() { return true; }

  static inline std::string webClientId;
};

class FireBaseSDK {
public:
  static void Init();
  static void LogAppEvent(const std::string& eventName, const EventParams& eventParams);
};

// It never calls a callback.
class FaceBookSDK : public Bindable {
public:
  using OnFBLoginSucced = Callback<void(const std::string& accessToken)>;
  using OnFBLoginFaild = Callback<void(bool isCancel, const std::string& errorInfo)>;
  using OnFBShareLinkSucced = Callback<void(const std::string& postId)>;
  using OnFBShareLinkFaild = OnFBLoginFaild;
  using OnGotFBMyInfo = Callback<void(const std::string& resultJsonStr)>;
  using OnGotFBFriendInGame = OnGotFBMyInfo;
  using OnFBInvitedSucceed = OnGotFBMyInfo;

  static void Init() {}
  // Both callbacks are dropped, so a caller that waits for success or failure hears neither.
  static void FBLogin(OnFBLoginSucced, OnFBLoginFaild) {}
  static void FBShareLink(std::string_view /*uri*/, std::string_view /*contentTitle*/,
                          std::string_view /*contentDesc*/, std::string_view /*picUri*/,
                          OnFBShareLinkSucced, OnFBShareLinkFaild) {}
  static void GetMyInfo(OnGotFBMyInfo) {}
  static void GetFBFriendInGame(OnGotFBFriendInGame) {}
  static void GetFBFriendInvitable() {}
  static void FBInvite(std::string_view /*assignedLink*/, std::string_view /*previewImageUrl*/,
                       OnFBInvitedSucceed) {}
  static void FBGetAPPLinkUrl() {}

  static void AppRequest(std::string_view message);
  static void LogAppEvent(const std::string& eventName, const EventParams& eventParams);
};

class AIHelpSDK : public Bindable {
public:
  static void Init();
  // Stays false after Init, which only logs; OnAIHelpInitializedCallback sets the flag.
  static bool IsInit() { return _isInit; }
  // The callback is not kept, so OnMessageCountArrivedCallback can only log the count.
  static void SetCountArrivedCallback(Callback<void(int)> /*arrivedCallback*/) {}
  static void Show(const std::string& entrance);
  static void UpdateUserInfo(const Value& id, std::string_view name, std::string_view tags,
                             std::string_view customData);
  static void ResetUserInfo();
  static void SwitchLanguage(const std::string& lang);

  // What the help SDK would call.
  static void OnMessageCountArrivedCallback(int msgCount);
  static void OnAIHelpInitializedCallback(bool isSuccess, std::string_view message);

private:
  // Inline, so that all files including this header share one flag. Nothing sets it back to false.
  static inline bool _isInit = false;
};

class SiginWithApple : public Behaviour {
public:
  static void Init();
  static void SignInWithApple();
};

// Stands for the store's review prompt: an object that lasts two seconds.
class GoogleReview : public Behaviour {
public:
  static void OpenReview();
  // Needs an instance for StartCoroutine, which is why the static OpenReview makes an object
  // first.
  void _OpenReview() { StartCoroutine(Google_Review()); }

private:
  Task Google_Review();
};

}  // namespace gannet
