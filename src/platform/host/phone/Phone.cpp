/*
 * Names a permission state by using its value as an index, so the table must keep the enum's
 * order.
 */
#include "platform/host/phone/Phone.h"

namespace gannet {

std::string_view NameOf(NotificationPermission permission) {
  static constexpr std::string_view NAMES[] = {"NotRequested", "Allowed", "Denied", "DeniedForGood",
                                               "RequestPending"};
  return At(NAMES, static_cast<int>(permission));
}

}  // namespace gannet
