/*
 * Logs calls to SDKs that have no library behind them here, so a script's call leaves a trace and
 * gets no answer. Two paths do more. The AIHelp initialisation callback sets a flag and passes the
 * result to the registered platform SDK, and the review prompt builds an object whose coroutine
 * removes it again.
 */
#include "net/services/OutsideSDKs.h"

#include "core/XLog.h"
#include "net/bridge/XPlatformSDK.h"
#include "platform/base/Console.h"

namespace gannet {

void FireBaseSDK::Init() {
  XLog::Log("FireBase Init");
}

void FireBaseSDK::LogAppEvent(const std::string& eventName, const EventParams&) {
  XLog::Log("FireBase LogAppEvent" + eventName);
}

void FaceBookSDK::AppRequest(std::string_view message) {
  XLog::Log(message);
}

void FaceBookSDK::LogAppEvent(const std::string& eventName, const EventParams& eventParams) {
  Console::Log(eventName);
  for (const auto& [key, value] : eventParams) {
    Console::Log(key + ":" + value.ToString());
  }
}

void AIHelpSDK::Init() {
  XLog::Log("AIHelp Init");
}

void AIHelpSDK::Show(const std::string& entrance) {
  XLog::Log("AIHelp Show :" + entrance);
}

// The first two arguments, the user's id and name, are left out of the log.
void AIHelpSDK::UpdateUserInfo(const Value&, std::string_view, std::string_view tags,
                               std::string_view customData) {
  XLog::Log(fmt::format("AIHelp UpdateUserInfo : tags = {}, customData = {}", tags, customData));
}

void AIHelpSDK::ResetUserInfo() {
  XLog::Log("AIHelp ResetUserInfo");
}

void AIHelpSDK::SwitchLanguage(const std::string& lang) {
  XLog::Log("AIHelp SwitchLanguage " + lang);
}

void AIHelpSDK::OnMessageCountArrivedCallback(int msgCount) {
  XLog::Log(fmt::format("AIHelp OnMessageCountArrivedCallback {}", msgCount));
}

void AIHelpSDK::OnAIHelpInitializedCallback(bool isSuccess, std::string_view) {
  // The same number as AI_HELP in SDKImp.cpp; the two have to change together.
  constexpr int PROVIDER = 7;
  XLog::Log("AIHelp Init " + Value(isSuccess).ToString());
  _isInit = true;
  // Registered may give null, and then the result goes no further than the flag.
  if (const std::shared_ptr<XPlatformSDK> sdk = XPlatformSDK::Registered()) {
    sdk->RevokeFunc("OnInitSdk", {isSuccess, PROVIDER});
  }
}

void SiginWithApple::Init() {
  Console::Log("SiginWithApple Init");
}

void SiginWithApple::SignInWithApple() {
  XLog::Log("SignInWithApple");
}

// The coroutine runs on a component, so each call makes its own object; two calls give two.
void GoogleReview::OpenReview() {
  Create<GameObject>("GoogleReview")->AddComponent<GoogleReview>()->_OpenReview();
}

// Without the Destroy at the end, every call of OpenReview would leave an object behind.
Task GoogleReview::Google_Review() {
  XLog::Log("Open Google Review");
  co_await Seconds{2};
  XLog::Log("Close Google Review");
  Destroy(&GetGameObject());
}

}  // namespace gannet
