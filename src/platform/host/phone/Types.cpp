#include "platform/host/phone/Types.h"

#include "platform/host/phone/DesktopPhone.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

namespace {

PhoneValue ToPhoneValue(const Value& value) {
  if (value.IsNil()) {
    return {};
  }
  // What is neither nil nor text is read as an integer, so a script can't answer with a phone
  // object.
  return value.IsText() ? PhoneValue(value.AsText()) : PhoneValue(value.AsInt());
}

void SetPermission(std::string_view name) {
  // Compares the name with that of each state in turn: "Denied" matches at 2. The loop ends at
  // RequestPending, so a state added after it in the enum would not be found.
  for (int i = 0; i <= static_cast<int>(NotificationPermission::RequestPending); ++i) {
    if (const auto permission = static_cast<NotificationPermission>(i);
        NameOf(permission) == name) {
      DesktopPhone::Instance().SetPermission(permission);
      return;
    }
  }
  throw ArgumentException("there is no permission state \"{}\"", name);
}

}  // namespace

void RegisterPhoneTypes(TypeRegistry& types) {
  types.Statics("Host.Phone")
      .Hidden()
      .Static("Calls", [] { return DesktopPhone::Instance().TakeCalls(); })
      .Static("Answer",
              [](const std::string& method, const Value& value) {
                DesktopPhone::Instance().Answer(method, ToPhoneValue(value));
              })
      .Static("Fail",
              [](const std::string& method, const std::string& message) {
                DesktopPhone::Instance().Fail(method, message);
              })
      .Static("SdkResult",
              [](const std::string& eventType, int code, const std::string& data) {
                DesktopPhone::Instance().SendSdkResult(eventType, code, "scripted", data);
              })
      .Static("SetPermission", &SetPermission);
}

}  // namespace gannet
