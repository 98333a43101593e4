#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// Takes the phone side's messages, "code;payload", and hands each payload to the one handler of its
// code. The handlers belong to the process.
class XPlatformListener : public Behaviour {
public:
  using PlatformCall = Callback<void(const std::string&)>;

  static constexpr const char* LISTENER_NAME = "Platform Listener";

  // Makes the listener's scene object, which outlives scene loads.
  static void Init();
  // Replaces the code's handler.
  static void AddListener(int funcCode, PlatformCall call);

  void OnPlatformFuncReceive(std::string_view funcStr);
};

}  // namespace gannet
