#pragma once

#include "platform/assets/packing/BundlePlan.h"
#include "platform/assets/packing/PackSettings.h"

namespace gannet {

// Sorts a content folder's scripts into bundles, under the names that the script loaders ask for.
class ScriptBundles {
public:
  static constexpr std::string_view FOLDER = "Scripts";

  explicit ScriptBundles(const PackSettings& settings);

  // `path` is below the "scripts" folder. Raises for a script that does not compile.
  void Add(std::string_view path, BundlePlan::File file);

  // Adds a "Main" that does nothing, unless there is one.
  void EnsureMain();

  // The text of the "ScriptConfig" whose loader reads these bundles.
  std::string ConfigText() const;

  // By their names inside `FOLDER`.
  const std::map<std::string, BundlePlan>& Bundles() const { return mBundles; }

private:
  const PackSettings& mSettings;
  std::map<std::string, BundlePlan> mBundles;
  std::shared_ptr<class LuaState> mCompiler;
  bool mHasMain = false;
};

}  // namespace gannet
