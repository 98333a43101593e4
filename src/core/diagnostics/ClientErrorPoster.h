#pragma once

#include "platform/base/Console.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

// Forwards the console's errors that mention an exception to Lua, as ("ClientErrorToPost", text),
// up to a limit that keeps an error of every frame from flooding the report server.
class ClientErrorPoster : public Behaviour {
public:
  void SetCount(int count) { MaxCount = count; }
  // Forwarding starts again.
  void Reset() { mForwarded = 0; }

private:
  void Awake() override;
  void OnDestroy() override;

  void LogCallback(const LogLine& line);
  void SendErrorLog(const std::string& errorLog);

  int mForwarded = 0;
  int MaxCount = 10;
};

}  // namespace gannet
