#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// Local notifications. An instance exists only while the user is asked for the permission; the
// script message "NotifyPermission" then says that there is an answer.
class MobileNotifications : public Behaviour {
public:
  // Registers the channel.
  static void Init();
  // Asks the user, unless the matter is settled or being asked already.
  static void CheckPermission();
  static bool IsPermissionGranted();
  // `fireTime` is in seconds from now.
  static void CreateNotify(double fireTime, const std::string& title, const std::string& content);
  static void ClearAll();

  static void requestPermission();
  void _requestPermission() { StartCoroutine(Permission()); }

private:
  Task Permission();
};

}  // namespace gannet
