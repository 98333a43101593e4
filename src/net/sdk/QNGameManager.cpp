/*
 * Forwards the game's SDK calls to the phone's activity by method name, turning maps of parameters
 * into JSON text on the way. `Init` hands over the proxy that results come back through, so it
 * belongs before the calls whose outcome matters. `Logout` and `Exit` first ask whether the SDK
 * supports them.
 */
#include "net/sdk/QNGameManager.h"

#include "net/sdk/QNLogger.h"
#include "net/sdk/VeskCallbackProxy.h"
#include "platform/host/phone/Phone.h"
#include "platform/io/Json.h"

namespace gannet::QN {

namespace {

// The first use fixes the activity for the rest of the process. Initialisation of a local static
// is thread-safe, so two threads may arrive here at once.
PhoneObject& checkAndroidJavaOject() {
  // Never destroyed: the phone side's thread may still log in while the process ends.
  static const PhoneHandle* const androidObj = new PhoneHandle(Phone::Current().Activity());
  return **androidObj;
}

PhoneValue CallActivity(std::string_view method, const PhoneArguments& arguments = {}) {
  return checkAndroidJavaOject().Call(method, arguments);
}

// A 1 means the method was called, not that it succeeded; the outcome arrives as a result of its
// own.
int CallIfSupported(const char* method) {
  if (CallActivity("isSupported", {method}).AsInt() == 0) {
    return 0;
  }
  CallActivity(method);
  return 1;
}

// Fills the first four members of `QNResult` in their order of declaration. The JSON members stay
// nil, so a receiver has to call `ParseData` before reading keys.
VeskCallbackProxy::ResultAction AsResults(QNGameManager::Callback callback) {
  return [callback = std::move(callback)](const std::string& eventType, int code,
                                          const std::string& msg, const std::string& data) {
    callback({eventType, code, msg, data});
  };
}

}  // namespace

void QNGameManager::Init(Callback callback) {
  log({"QNGameManager&Init"});
  CallActivity("sdkInit", {std::make_shared<VeskCallbackProxy>(AsResults(std::move(callback)))});
}

void QNGameManager::Login() {
  log({"QNGameManager&Login"});
  CallActivity("sdkLogin");
}

void QNGameManager::SetRoleData(const ValueMap& sdkParam) {
  log({"QNGameManager&SetRoleData"});
  CallActivity("sdkSetRoleData", {ConvertJson(Value::OfMap(sdkParam))});
}

int QNGameManager::Logout() {
  log({"QNGameManager&Logout"});
  const int asked = CallIfSupported("sdkLogout");
  if (asked == 0) {
    log({"QNGameManager&Logout&不支持"});
  }
  return asked;
}

int QNGameManager::Exit() {
  log({"QNGameManager&exit"});
  return CallIfSupported("sdkExit");
}

void QNGameManager::SpecialMethod(const std::string& methodName, const std::string& param) {
  log({"QNGameManager&SpecialMethod"});
  CallActivity("sdkSpecialMethod", {methodName, param});
}

void QNGameManager::PostJsonEvent(const std::string& jsonData, const ValueMap& sdkParam) {
  log({"QNGameManager&PostJsonEvent"});
  CallActivity("sdkPostJsonEvent", {jsonData, ConvertJson(Value::OfMap(sdkParam))});
}

void QNGameManager::LoadAd(const ValueMap& sdkParam) {
  log({"QNGameManager&LoadAd"});
  CallActivity("sdkLoadAd", {ConvertJson(Value::OfMap(sdkParam))});
}

// Goes past the activity to the SDK's manager class. The action is empty, but the proxy still logs
// the event type, code and message.
void QNGameManager::Test() {
  log({"QNGameManager&Test"});
  const PhoneHandle manager =
      Phone::Current().Class("com.tarnwick.sdk.SdkManager")->Call("getInstance").AsObject();
  manager->Call("login", {std::make_shared<VeskSdkCallbackProxy>(AsResults([](QNResult) {}))});
}

std::string QNGameManager::ConvertJson(const Value& value) {
  return WriteJson(value);
}

void QNGameManager::log(const ValueList& args) {
  QNLogger::Log(args);
}

}  // namespace gannet::QN
