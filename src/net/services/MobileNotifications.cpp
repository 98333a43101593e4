/*
 * Registers the notification channel, asks for permission, and schedules or cancels notifications
 * through the phone. `Init` comes first, because `CreateNotify` posts to the channel it registers.
 * A permission request lives on a temporary game object, whose task polls once a frame and posts
 * "NotifyPermission" when the answer is in.
 */
#include "net/services/MobileNotifications.h"

#include "core/XLog.h"
#include "core/startup/XApp.h"
#include "platform/host/phone/Phone.h"

namespace gannet {

namespace {

constexpr const char* CHANNEL_ID = "Brinecrest_Notify";

NotificationPermission ReadPermission() {
  const NotificationPermission permission = Phone::Current().Permission();
  XLog::Log(fmt::format("MobileNotifications Permission Status = {}", NameOf(permission)));
  return permission;
}

}  // namespace

void MobileNotifications::Init() {
  XLog::Log("MobileNotifications Init");
  Phone::Current().RegisterChannel({.id = CHANNEL_ID,
                                    .name = CHANNEL_ID,
                                    .description = "brinecrest notifications",
                                    .importance = NotificationImportance::High,
                                    .lights = true,
                                    .vibration = true});
}

// With any status other than these two no request is made, and so no "NotifyPermission" message
// follows from this call.
void MobileNotifications::CheckPermission() {
  XLog::Log("MobileNotifications CheckPermission");
  const NotificationPermission permission = ReadPermission();
  if (permission == NotificationPermission::NotRequested ||
      permission == NotificationPermission::Denied) {
    requestPermission();
  }
}

bool MobileNotifications::IsPermissionGranted() {
  return ReadPermission() == NotificationPermission::Allowed;
}

void MobileNotifications::CreateNotify(double fireTime, const std::string& title,
                                       const std::string& content) {
  using namespace std::chrono;
  XLog::Log("MobileNotifications CreateNotify");
  // The fire time is a delay in seconds from now, cut to whole seconds: 90.7 schedules the
  // notification 90 seconds ahead.
  const auto time = floor<milliseconds>(system_clock::now()) + seconds(Truncate(fireTime));
  Phone::Current().Schedule({.title = title,
                             .text = content,
                             .fireTime = time,
                             .largeIcon = "notitylogo",
                             .cancelOnTap = true},
                            CHANNEL_ID);
}

void MobileNotifications::ClearAll() {
  XLog::Log("MobileNotifications ClearAll");
  Phone::Current().CancelAllNotifications();
}

void MobileNotifications::requestPermission() {
  const Ref<GameObject> object = Create<GameObject>("nobileNotifications");
  object->AddComponent<MobileNotifications>()->_requestPermission();
}

Task MobileNotifications::Permission() {
  XLog::Log("Request Permission Start");
  Phone::Current().RequestPermission();
  // A frame passes before the status is first read, and the loop goes on for as long as the
  // request is pending.
  do {
    co_await NextFrame();
  } while (Phone::Current().Permission() == NotificationPermission::RequestPending);
  XLog::Log("Request Permission End");
  Destroy(&GetGameObject());
  // The message does not say how the player answered; a receiver can ask `IsPermissionGranted`.
  XApp::PostMessage({"NotifyPermission"});
}

}  // namespace gannet
