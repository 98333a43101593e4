/*
 * Carries a text from the calling thread into the scene. Sending only posts a closure that holds
 * its own copies of the strings; the object is looked up by name when the closure runs, so it may
 * appear or vanish in between.
 */
#include "platform/host/phone/PhoneMessages.h"

#include "platform/base/Console.h"
#include "platform/scene/Component.h"
#include "platform/scene/Frame.h"
#include "platform/types/Type.h"

namespace gannet {

namespace {

bool Deliver(const GameObject& object, const std::string& method, const std::string& text) {
  bool taken = false;
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    const Member* member = component ? component->GetClass().FindMember(method) : nullptr;
    if (member && member->IsFunction()) {
      // Set before the call, so a method that throws still counts as having taken the message.
      taken = true;
      Value arguments[] = {component, text};
      LogExceptions([&] { member->overloads.front().Invoke(arguments); });
    }
  }
  return taken;
}

}  // namespace

void SendPhoneMessage(std::string objectName, std::string method, std::string text) {
  Frame::Post([objectName, method, text = std::move(text)] {
    const Ref<GameObject> object = GameObject::Find(objectName);
    if (!object || !Deliver(*object, method, text)) {
      Console::LogError(fmt::format("no object \"{}\" takes the message {}", objectName, method));
    }
  });
}

}  // namespace gannet
