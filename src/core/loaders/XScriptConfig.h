#pragma once

#include <vector>

#include "platform/types/Object.h"

namespace gannet {

class XScriptsLoaderBase;

// The built-in settings asset whose class chooses the script loader.
class XScriptConfig : public Asset {
public:
  static constexpr std::string_view ScriptConfigName = "ScriptConfig";

  // A new loader: the package's choice, or the base loader when it makes none.
  static std::shared_ptr<XScriptsLoaderBase> Instance();

  virtual std::shared_ptr<XScriptsLoaderBase> GetLoader() const { return nullptr; }
};

class SearchingLoaderConfig : public XScriptConfig {
public:
  std::shared_ptr<XScriptsLoaderBase> GetLoader() const override;

  std::vector<std::string> searchingPath;
};

class PathMapLoaderConfig : public XScriptConfig {
public:
  std::shared_ptr<XScriptsLoaderBase> GetLoader() const override;

  std::vector<std::string> searchingPath;
};

}  // namespace gannet
