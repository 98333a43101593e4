#pragma once

#include <string>

namespace gannet {

// Any thread. At the start of the next frame, calls the described method of that name on every
// component of the named scene object that has it. A message that nobody can take is logged.
void SendPhoneMessage(std::string objectName, std::string method, std::string text);

// The same to the listener of the game's platform messages.
inline void SendPlatformMessage(std::string text) {
  SendPhoneMessage("Platform Listener", "OnPlatformFuncReceive", std::move(text));
}

}  // namespace gannet
