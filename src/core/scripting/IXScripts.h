#pragma once

#include "platform/scene/Task.h"

namespace gannet {

// The script host as the rest of the system sees it. `XApp::Scripts` gives the current one.
class IXScripts {
public:
  virtual Value DoFile(std::string_view path) = 0;
  virtual Value DoString(std::string_view content) = 0;

  // Calls Lua's "OnNativeMessage" at once. The first value names the sender.
  virtual void PostMessage(Args obj) = 0;

  // The same from any thread, in the next frame's registry pass.
  virtual void PostMessageToMainThread(Args obj) = 0;

  virtual bool Init() = 0;
  virtual Task InitAsync(std::string abManifestName) = 0;
  virtual bool Reload() = 0;
  virtual void Clear() = 0;
  virtual void StartMain(bool dontCall) = 0;
  virtual float InitProgress() const = 0;
  virtual bool IsInitDone() const = 0;

protected:
  ~IXScripts() = default;
};

}  // namespace gannet
