#pragma once

#include "platform/scene/Task.h"
#include "platform/script/LuaFileLoader.h"

namespace gannet {

class AssetBundle;

// Finds scripts: first loose ones in the persistent "Scripts" folder, then those in bundles.
class XScriptsLoaderBase : public LuaFileLoader {
public:
  static constexpr std::string_view LUA_LASTNAME = ".lua";
  static constexpr std::string_view LUA_OUT_DIR = "Scripts";
  static constexpr std::string_view LUA_BUNDLE_NAME = "scripts.script";
  static constexpr std::string_view LUA_BUNDLE_LASTNAME = ".ab";

  static std::string GetBundlePath(std::string_view bundleName);

  // The caller owns the bundle. There is none in editor mode.
  static Ref<AssetBundle> LoadScriptsBundle(std::string_view bundleName);

  // "game.ui.main" and "game/ui/main.lua" name the same script.
  std::optional<std::string> ReadFile(std::string_view fileName) override;

  virtual void Init();
  virtual Task InitAsync(std::string abManifestName);

  // They open and close the loader's bundles. This one's is not open before the first `Reload`.
  virtual bool Reload();
  virtual void Clear();

  virtual std::optional<std::string> SearchingLuaInDisk(std::string_view fileName);
  virtual std::optional<std::string> SearchingLuaInAssetBundle(std::string_view fileName);
  virtual std::string TransforomPackName(std::string_view fileName) {
    return std::string(fileName);
  }
  virtual float InitProgress() const { return 0; }
  virtual bool IsInitDone() const { return true; }

protected:
  // "game/ui/Main.lua" is the asset "game_ui_main.lua.bytes".
  static std::string AssetNameOf(std::string_view fileName);

  // Both take a bundle that is not open.
  static std::optional<std::string> ReadScript(const Ref<AssetBundle>& bundle,
                                               std::string_view assetName);
  static void Close(Ref<AssetBundle>& bundle);

  Ref<AssetBundle> scriptBundle;

  // Whether the script folder existed at `Init`.
  bool canReadFileInMobile = false;
};

}  // namespace gannet
