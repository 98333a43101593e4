#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "core/objects/XModule.h"
#include "core/scripting/IXScripts.h"

namespace gannet {

class XLuaClient;

// The default script module, registered as "GAME_GOD". It creates the Lua host and stands for it;
// without a host its operations do nothing.
class XScripts : public XModule, public IXScripts {
public:
  static std::optional<std::string> LoadFile(std::string_view fileName);

  Value DoFile(std::string_view path) override;
  Value DoString(std::string_view content) override;
  void PostMessage(Args obj) override;
  void PostMessageToMainThread(Args obj) override;
  bool Init() override;
  Task InitAsync(std::string abManifestName) override;
  bool Reload() override;
  void Clear() override;
  void StartMain(bool dontCall) override;
  float InitProgress() const override;
  bool IsInitDone() const override;

  // A global of the main state, or with dots a field of one.
  LuaTable GetTable(std::string_view fullPath) const;
  LuaFunction GetFunction(std::string_view fullPath) const override;
  using XModule::GetTable;

  void OnUpdate(float dtTime, float unscaleDtTime) override;

private:
  void CreateHost();

  Ref<XLuaClient> mScriptHandle;

  // Lua may post while the drain holds the lock.
  std::recursive_mutex mQueueLock;
  std::deque<ValueList> mMsgQueue;
  bool mHasHost = false;  // what other threads go by
};

}  // namespace gannet
