#pragma once

#include <chrono>
#include <string>

#include "platform/host/phone/PhoneObject.h"

namespace gannet {

enum class NotificationPermission { NotRequested, Allowed, Denied, DeniedForGood, RequestPending };

std::string_view NameOf(NotificationPermission permission);

enum class NotificationImportance { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool lights = false;
  bool vibration = false;
};

struct Notification {
  std::string title;
  std::string text;
  std::chrono::sys_time<std::chrono::milliseconds> fireTime;
  std::string largeIcon;
  bool cancelOnTap = false;
};

// Everything that the runtime asks of the phone it runs on. There is one for the process, and any
// thread may call it. The way back is PhoneMessages and the callback proxies.
class Phone {
public:
  // Each host defines this; the desktop's gives the DesktopPhone.
  static Phone& Current();

  virtual ~Phone() = default;

  virtual PhoneHandle Activity() = 0;
  // For its static methods.
  virtual PhoneHandle Class(const std::string& fullName) = 0;

  virtual std::string DeviceUniqueIdentifier() = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;

  // A channel with the same id is updated.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
  virtual void CancelAllNotifications() = 0;

  virtual NotificationPermission Permission() = 0;
  // Asks the user. The permission reads as pending until the answer comes.
  virtual void RequestPermission() = 0;
};

}  // namespace gannet
