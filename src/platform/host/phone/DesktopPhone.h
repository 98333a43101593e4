#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/base/StringMap.h"
#include "platform/host/phone/Phone.h"
#include "platform/host/phone/PhoneThread.h"

namespace gannet {

// The phone's stand-in on a desktop. It records every call and answers as a phone with the
// publisher's SDK would, from a thread of its own, so that a login runs from end to end. It opens,
// restarts and kills nothing. Tests script it; docs/phone.md lists its answers.
class DesktopPhone final : public Phone {
public:
  static DesktopPhone& Instance();

  PhoneHandle Activity() override;
  PhoneHandle Class(const std::string& fullName) override;
  std::string DeviceUniqueIdentifier() override;
  void OpenUrl(const std::string& url) override;
  void SetFullScreen(bool fullScreen) override { Record("setFullScreen", {fullScreen}); }
  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification, const std::string& channelId) override;
  void CancelAllNotifications() override;
  NotificationPermission Permission() override { return mPermission; }
  void RequestPermission() override;

  // The latest calls since the last look, each as "method(argument, argument)".
  std::vector<std::string> TakeCalls();

  // From now on the method, of whatever object, only gives this value, or only fails.
  void Answer(const std::string& method, PhoneValue value);
  void Fail(const std::string& method, std::string message);

  // Reports to the proxy that "sdkInit" was given, if it has been called.
  void SendSdkResult(std::string eventType, int code, std::string message, std::string data);

  void SetPermission(NotificationPermission permission) { mPermission = permission; }

private:
  class RemoteObject;
  struct ScriptedAnswer {
    PhoneValue value;
    std::optional<std::string> failure;
  };

  PhoneHandle NewObject(std::string typeName);
  PhoneValue Serve(std::string_view method, const PhoneArguments& arguments);
  // Gives the scripted answer, when there is one.
  std::optional<PhoneValue> Record(std::string_view method, const PhoneArguments& arguments);
  std::optional<PhoneValue> AnswerQuery(std::string_view method, const PhoneArguments& arguments);
  bool Perform(std::string_view method, const PhoneArguments& arguments);
  void CopyDatabase(const std::string& fileName, const std::string& basePath);

  std::mutex mLock;
  std::deque<std::string> mCalls;
  StringMap<ScriptedAnswer> mScripted;
  PhoneHandle mSdkCallback;
  std::atomic<NotificationPermission> mPermission = NotificationPermission::NotRequested;
  PhoneThread mThread;
};

}  // namespace gannet
