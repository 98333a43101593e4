#pragma once

#include "platform/script/LuaFileLoader.h"

namespace gannet {

// Finds scripts: first loose ones in the persistent "Scripts" folder, then those in bundles.
class XScriptsLoaderBase : public LuaFileLoader {
public:
  static constexpr std::string_view LUA_LASTNAME = ".lua";
  static constexpr std::string_view LUA_OUT_DIR = "Scripts";

  // "game.ui.main" and "game/ui/main.lua" name the same script.
  std::optional<std::string> ReadFile(std::string_view fileName) override;

  virtual void Init();
  virtual bool Reload() { return true; }
  virtual void Clear() {}
  virtual std::optional<std::string> SearchingLuaInDisk(std::string_view fileName);
  virtual std::string TransforomPackName(std::string_view fileName) {
    return std::string(fileName);
  }
  virtual float InitProgress() const { return 0; }
  virtual bool IsInitDone() const { return true; }

protected:
  // Whether the script folder existed at `Init`.
  bool canReadFileInMobile = false;
};

}  // namespace gannet
