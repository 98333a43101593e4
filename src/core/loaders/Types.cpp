/*
 * Registers the script loaders and their config assets with the type registry, each base class
 * ahead of the classes that name it as their base.
 */
#include "core/loaders/Types.h"

#include "core/loaders/PathMapLoader.h"
#include "core/loaders/XScriptConfig.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

void RegisterLoaderTypes(TypeRegistry& types) {
  using Base = XScriptsLoaderBase;
  // These methods are virtual, so a call through this class reaches the override of the actual
  // loader. `Init` and `InitAsync` are not registered.
  types.Class<Base, Bindable>("Gannet.XScriptsLoaderBase")
      .Method("ReadFile", &Base::ReadFile)
      .Method("Reload", &Base::Reload)
      .Method("Clear", &Base::Clear)
      .Method("InitProgress", &Base::InitProgress)
      .Method("IsInitDone", &Base::IsInitDone);
  types.Class<SearchingLoader, Base>("Gannet.LuaLoader.SearchingLoader")
      .Method("addSearchingBundle", &SearchingLoader::addSearchingBundle)
      .Method("addSearchingBundleAsync", &SearchingLoader::addSearchingBundleAsync)
      .Method("addSearchingPath", &SearchingLoader::addSearchingPath);
  // Its own `Reload` and `Clear` are reached through the base loader's entries, so it lists none.
  types.Class<PathMapLoader, SearchingLoader>("Gannet.LuaLoader.PathMapLoader");

  types.Class<XScriptConfig, Asset>("Gannet.XScriptConfig");
  types.Class<SearchingLoaderConfig, XScriptConfig>("Gannet.SearchingLoaderConfig")
      .Field("searchingPath", &SearchingLoaderConfig::searchingPath, Stored);
  types.Class<PathMapLoaderConfig, XScriptConfig>("Gannet.PathMapLoaderConfig")
      .Field("searchingPath", &PathMapLoaderConfig::searchingPath, Stored);
}

}  // namespace gannet
