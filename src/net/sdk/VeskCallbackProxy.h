#pragma once

#include "platform/host/phone/PhoneObject.h"

namespace gannet::QN {

// What the publisher's activity reports its results to, from one of its own threads.
class VeskCallbackProxy : public PhoneObject {
public:
  using ResultAction = std::function<void(const std::string& eventType, int code,
                                          const std::string& msg, const std::string& data)>;

  explicit VeskCallbackProxy(ResultAction action,
                             std::string interfaceName = "com.tarnwick.player.ResultCallback")
      : PhoneObject(std::move(interfaceName)), mAction(std::move(action)) {}

  virtual void onResult(const std::string& eventType, int code, const std::string& msg,
                        const std::string& data);

private:
  PhoneValue Invoke(std::string_view method, const PhoneArguments& arguments) override;

  ResultAction mAction;
};

// The same for the publisher's SDK itself. It logs each result, but never its data.
class VeskSdkCallbackProxy : public VeskCallbackProxy {
public:
  explicit VeskSdkCallbackProxy(ResultAction action)
      : VeskCallbackProxy(std::move(action), "com.tarnwick.sdk.SdkCallback") {}

  void onResult(const std::string& eventType, int code, const std::string& msg,
                const std::string& data) override;
};

}  // namespace gannet::QN
