#include "core/loaders/PathMapLoader.h"

#include "platform/assets/AssetBundle.h"

namespace gannet {

void PathMapLoader::Init() {
  XScriptsLoaderBase::Init();
  for (const auto& searching : mSearchingBundles) {
    if (searching->bundle) {
      abMap[searching->bundle_name] = searching->bundle;
    }
  }
  if (scriptBundle) {
    abMap[std::string(LUA_BUNDLE_NAME)] = scriptBundle;
  }
}

bool PathMapLoader::Reload() {
  Clear();
  return SearchingLoader::Reload();
}

void PathMapLoader::Clear() {
  for (auto& [name, bundle] : std::exchange(abMap, {})) {
    Close(bundle);
  }
  SearchingLoader::Clear();
}

Ref<AssetBundle> PathMapLoader::BundleNamed(const std::string& bundleName) {
  if (const Ref<AssetBundle>* open = Find(abMap, bundleName); open != nullptr && *open) {
    return *open;
  }
  const Ref<AssetBundle> bundle = LoadScriptsBundle(bundleName);
  if (bundle) {
    abMap[bundleName] = bundle;
  }
  return bundle;
}

std::optional<std::string> PathMapLoader::SearchingLuaInAssetBundle(std::string_view fileName) {
  const std::string flat = AssetNameOf(fileName);
  const size_t slash = fileName.rfind('/');
  if (slash == std::string_view::npos) {
    return ReadScript(BundleNamed(std::string(LUA_BUNDLE_NAME)), flat);
  }
  return ReadScript(BundleNamed(flat.substr(0, slash).append(LUA_BUNDLE_LASTNAME)),
                    flat.substr(slash + 1));
}

}  // namespace gannet
