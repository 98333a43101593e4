#include "net/bridge/XPlatformListener.h"

#include "platform/base/Console.h"
#include "platform/base/Numbers.h"
#include "platform/base/Scope.h"
#include "platform/base/StringMap.h"

namespace gannet {

namespace {

auto& mDelegates = Immortal<std::unordered_map<int, XPlatformListener::PlatformCall>>();

}  // namespace

void XPlatformListener::Init() {
  const Ref<GameObject> object = Create<GameObject>(LISTENER_NAME);
  DontDestroyOnLoad(*object);
  object->AddComponent<XPlatformListener>();
}

void XPlatformListener::AddListener(int funcCode, PlatformCall call) {
  mDelegates[funcCode] = std::move(call);
}

void XPlatformListener::OnPlatformFuncReceive(std::string_view funcStr) {
  const size_t separator = funcStr.find(';');
  if (separator == std::string_view::npos) {
    return;
  }
  int code = 0;
  LogExceptions([&] { code = ParseInt(funcStr.substr(0, separator)); });
  if (const PlatformCall* handler = code > 0 ? Find(mDelegates, code) : nullptr) {
    (*handler)(std::string(funcStr.substr(separator + 1)));
  }
}

}  // namespace gannet
