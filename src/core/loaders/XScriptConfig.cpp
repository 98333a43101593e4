/*
 * Creates the script loader that the settings asset stands for, through the virtual `GetLoader` of
 * whichever config class was loaded.
 */
#include "core/loaders/XScriptConfig.h"

#include "core/loaders/PathMapLoader.h"
#include "platform/assets/Resources.h"

namespace gannet {

std::shared_ptr<XScriptsLoaderBase> XScriptConfig::Instance() {
  const Ref<XScriptConfig> config = Resources::Load<XScriptConfig>(ScriptConfigName);
  const std::shared_ptr<XScriptsLoaderBase> loader = config ? config->GetLoader() : nullptr;
  // A config that did not load and one whose `GetLoader` gives null both end here.
  return loader ? loader : std::make_shared<XScriptsLoaderBase>();
}

std::shared_ptr<XScriptsLoaderBase> SearchingLoaderConfig::GetLoader() const {
  return std::make_shared<SearchingLoader>(searchingPath);
}

std::shared_ptr<XScriptsLoaderBase> PathMapLoaderConfig::GetLoader() const {
  return std::make_shared<PathMapLoader>(searchingPath);
}

}  // namespace gannet
