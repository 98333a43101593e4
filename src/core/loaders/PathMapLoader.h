#pragma once

#include "core/loaders/SearchingLoader.h"
#include "platform/base/StringMap.h"

namespace gannet {

// Gives each script folder a bundle of its own, which is open from its first use to `Clear`:
// "game/ui/main.lua" is in "game_ui.ab", and a script at the top in "scripts.script".
class PathMapLoader : public SearchingLoader {
public:
  using SearchingLoader::SearchingLoader;

  void Init() override;
  bool Reload() override;
  void Clear() override;
  std::optional<std::string> SearchingLuaInAssetBundle(std::string_view fileName) override;

private:
  Ref<AssetBundle> BundleNamed(const std::string& bundleName);

  StringMap<Ref<AssetBundle>> abMap;
};

}  // namespace gannet
