/*
 * Routes calls from scripts to one SDK class by number, through a switch or a test in each
 * function. InitSDK and LogEvent take a Provider, while Login and Logout take a LoginType. A
 * number without a case reaches the end of the function and has no effect, as FACEBOOK does in
 * InitSDK.
 */
#include "net/services/SDKImp.h"

#include "net/services/OutsideSDKs.h"
#include "net/services/RewardAdSDK.h"

namespace gannet {

namespace {

// Providers and ways to log in are numbered apart.
enum Provider { GOOGLE = 2, FACEBOOK = 3, FIREBASE = 4, PUBLISHER = 6, AI_HELP = 7, APPLE = 8 };
// The same number can mean different things: 4 is FIREBASE to InitSDK but PUBLISHER_LOGIN to
// Login. A number of the wrong kind picks another SDK without any error.
enum LoginType { GOOGLE_LOGIN = 2, PUBLISHER_LOGIN = 4, APPLE_LOGIN = 5, QUICK_LOGIN = 6 };

}  // namespace

void SDKImp::InitSDK(int typeNumber) {
  switch (typeNumber) {
    case GOOGLE:
      return GoogleLoginManager::Init();
    case FIREBASE:
      return FireBaseSDK::Init();
    case PUBLISHER:
      return TarnwickSDK::Init();
    case AI_HELP:
      return AIHelpSDK::Init();
    case APPLE:
      return SiginWithApple::Init();
  }
}

void SDKImp::Login(int typeNumber) {
  switch (typeNumber) {
    case GOOGLE_LOGIN:
      return GoogleLoginManager::Authenticating();
    case PUBLISHER_LOGIN:
      return TarnwickSDK::Login();
    case APPLE_LOGIN:
      return SiginWithApple::SignInWithApple();
    case QUICK_LOGIN:
      return TarnwickSDK::QuickLogin();
  }
}

// Login type 4 alone has an action here; other numbers are ignored.
void SDKImp::Logout(int typeNumber) {
  if (typeNumber == PUBLISHER_LOGIN) {
    TarnwickSDK::Logout();
  }
}

void SDKImp::LogEvent(const std::string& eventName, const EventParams& eventParams,
                      int typeNumber) {
  switch (typeNumber) {
    case FACEBOOK:
      return FaceBookSDK::LogAppEvent(eventName, eventParams);
    case FIREBASE:
      return FireBaseSDK::LogAppEvent(eventName, eventParams);
    case PUBLISHER:
      return TarnwickSDK::LogEvent(eventName, eventParams);
  }
}

std::shared_ptr<RewardAdSDK> SDKImp::GetRewardAdSDK() {
  return RewardAdSDK::Instance();
}

}  // namespace gannet
