/*
 * Receives results that the phone side delivers by method name, unpacks them and passes them to
 * the stored action.
 */
#include "net/sdk/VeskCallbackProxy.h"

#include "net/sdk/QNLogger.h"

namespace gannet::QN {

// With an empty action the result is dropped without an error.
void VeskCallbackProxy::onResult(const std::string& eventType, int code, const std::string& msg,
                                 const std::string& data) {
  if (mAction) {
    mAction(eventType, code, msg, data);
  }
}

PhoneValue VeskCallbackProxy::Invoke(std::string_view method, const PhoneArguments& arguments) {
  if (method != "onResult") {
    ThrowNoSuchMember(method);
  }
  // The arguments are read by position: event type, code, message, data. The call is virtual, so
  // the SDK's variant logs the result before forwarding it.
  onResult(At(arguments, 0).AsText(), At(arguments, 1).AsInt(), At(arguments, 2).AsText(),
           At(arguments, 3).AsText());
  return {};
}

void VeskSdkCallbackProxy::onResult(const std::string& eventType, int code, const std::string& msg,
                                    const std::string& data) {
  QNLogger::Log(
      {"VeskSdkCallbackProxy", "onResult", "eventType", eventType, "code", code, "msg", msg});
  VeskCallbackProxy::onResult(eventType, code, msg, data);
}

}  // namespace gannet::QN
