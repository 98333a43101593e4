#pragma once

#include <memory>
#include <optional>

#include "platform/base/Callback.h"
#include "platform/base/StringMap.h"

namespace gannet {

// The build side's table from resource name to asset path, read from lines of "name;path".
class XRuntimeManifest {
public:
  using DuplicateCall = Callback<void(std::string_view keptPath, std::string_view newPath)>;

  // A repeated name keeps its first path. `action` hears of it only while no game is running.
  static XRuntimeManifest CreateFormString(std::string_view text, const DuplicateCall& action = {});

  // A build of the game never has a shared one.
  static std::shared_ptr<XRuntimeManifest> GetInstance() { return nullptr; }
  static void SetInstance(const std::shared_ptr<XRuntimeManifest>& /*manifest*/) {}

  std::optional<std::string> GetAssetPath(std::string_view name) const;
  std::optional<std::string> GetAssetPathNoRecorder(std::string_view name) const;
  bool IsAssetExists(std::string_view name) const { return resMap.contains(name); }

private:
  StringMap<std::string> resMap;
};

}  // namespace gannet
