/*
 * Turns each search path into a bundle, such as "Game" into "game.ab", and looks scripts up
 * through the paths and the bundles. A blocking start opens each bundle as it is listed. The
 * asynchronous one loads the manifest first, because its hashes go into the bundle requests. Paths
 * are added at the end and lookups run backwards, so a later path overrides an earlier one, and
 * the base loader's own lookup is the last resort.
 */
#include "core/loaders/SearchingLoader.h"

#include "core/XConfig.h"
#include "core/XLog.h"
#include "core/startup/XApp.h"
#include "net/bridge/XPlatform.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/AssetBundleRequests.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "resources/bundles/ManifestBundles.h"
#include "resources/web/XWebGLTools.h"

namespace gannet {
namespace {

std::string BundleNameOf(std::string_view path) {
  return ToLower(path).append(XScriptsLoaderBase::LUA_BUNDLE_LASTNAME);
}

Ref<AssetBundle> TakeBundle(AssetBundleCreateRequest& request, const std::string& name) {
  const Ref<AssetBundle> bundle = XWebGLTools::GetAbFromRequest(request);
  if (!bundle && !XPlatform::isEditorMode) {
    LogFailedRequest("无法加载AB" + name, request.GetError());
  }
  return bundle;
}

}  // namespace

Ref<AssetBundleManifest> SearchingLoader::abManifest;

// The short name ends before the first dot, so "game.ab" gives "game"; a name without a dot is
// kept whole.
SearchingLoader::SearchingBundle::SearchingBundle(std::string_view bundleName)
    : bundle_name(bundleName), bundle_short_name(bundleName.substr(0, bundleName.find('.'))) {}

void SearchingLoader::SearchingBundle::Reload() {
  Unload();
  if (bundle_name.empty()) {
    return;
  }
  bundle = LoadScriptsBundle(bundle_name);
  if (!bundle && !XPlatform::isEditorMode) {
    XLog::LogError("无法加载AB" + bundle_name);
  }
}

// `shared_from_this` needs an entry that a `shared_ptr` already holds, as `Insert` makes it.
Task SearchingLoader::SearchingBundle::ReloadAsync() {
  Unload();
  return bundle_name.empty() ? Task() : LoadScriptsBundleAsync(shared_from_this(), abManifest);
}

void SearchingLoader::SearchingBundle::Unload() {
  Close(bundle);
}

Task SearchingLoader::LoadScriptsBundleAsync(std::shared_ptr<SearchingBundle> sbundle,
                                             Ref<AssetBundleManifest> manifest) {
  // `isOpening` stays true until the coroutine ends, whether or not the bundle opened, and
  // `IsInitDone` depends on it. The `sbundle` parameter keeps the entry, and with it `name`, alive
  // across the wait even if `Clear` drops it from the list.
  const ScopedValue opening(sbundle->isOpening, true);
  const std::string& name = sbundle->bundle_name;
  const auto request =
      RequestBundle(GetBundlePath(name), manifest ? manifest->GetAssetBundleHash(name) : "");
  co_await request;
  // A blocking `Reload` may have opened the bundle during the wait; without this its handle would
  // be overwritten while still open.
  sbundle->Unload();
  sbundle->bundle = TakeBundle(*request, name);
}

void SearchingLoader::Init() {
  XScriptsLoaderBase::Init();
  for (const std::string& path : std::vector(searchingPath)) {
    addSearchingBundle(BundleNameOf(path), false);
  }
}

Task SearchingLoader::InitAsync(std::string abManifestName) {
  // The base version is no coroutine, so its work is done when the call returns and its empty task
  // needs no wait.
  XScriptsLoaderBase::InitAsync(abManifestName);
  const auto request = RequestBundle(GetBundlePath(abManifestName));
  co_await request;
  if (const Ref<AssetBundle> bundle = TakeBundle(*request, abManifestName)) {
    abManifest = TakeDependencyManifest(bundle);
  }
  for (const std::string& path : std::vector(searchingPath)) {
    // The bundles are not awaited here; `IsInitDone` tells when they have finished.
    XApp::StartCoroutine(addSearchingBundleAsync(BundleNameOf(path), false));
  }
}

bool SearchingLoader::Reload() {
  for (const auto& searching : std::vector(mSearchingBundles)) {
    searching->Reload();
  }
  return true;
}

void SearchingLoader::Clear() {
  // The paths are kept, but the list is now empty, so a later `Reload` opens nothing until `Init`
  // fills it again.
  for (const auto& searching : std::exchange(mSearchingBundles, {})) {
    searching->Unload();
  }
}

std::optional<std::string> SearchingLoader::SearchingLuaInDisk(std::string_view fileName) {
  // With the paths "a" and "b", "ui/main.lua" is tried as "b/ui/main.lua", then "a/ui/main.lua",
  // then as it stands.
  for (size_t i = searchingPath.size(); i-- > 0;) {
    const std::string path = fmt::format("{}/{}", searchingPath[i], fileName);
    if (auto script = XScriptsLoaderBase::SearchingLuaInDisk(path)) {
      return script;
    }
  }
  return XScriptsLoaderBase::SearchingLuaInDisk(fileName);
}

std::optional<std::string> SearchingLoader::SearchingLuaInAssetBundle(std::string_view fileName) {
  const std::string assetName = AssetNameOf(fileName);
  const auto bundles = mSearchingBundles;
  for (size_t i = bundles.size(); i-- > 0;) {
    const SearchingBundle& searching = *bundles[i];
    if (searching.bundle && XConfig::isDebugAssets) {
      XLog::Log(fmt::format("查找bundle ->{}  读取文件:  {}", searching.bundle_name, assetName));
    }
    // In "game.ab", "ui/main.lua" is tried as "ui_main.lua.bytes" and then as
    // "game_ui_main.lua.bytes". `ReadScript` passes over a bundle that is not open.
    for (const std::string& name : {assetName, searching.bundle_short_name + "_" + assetName}) {
      if (auto script = ReadScript(searching.bundle, name)) {
        return script;
      }
    }
  }
  return XScriptsLoaderBase::SearchingLuaInAssetBundle(fileName);
}

float SearchingLoader::InitProgress() const {
  const auto open = std::ranges::count_if(
      mSearchingBundles, [](const auto& searching) { return searching->bundle != nullptr; });
  // Three open bundles of four give 0.75. One that failed to open keeps the share below 1, so the
  // end is told by `IsInitDone`.
  return DivideOrZero(static_cast<float>(open), static_cast<float>(mSearchingBundles.size()));
}

bool SearchingLoader::IsInitDone() const {
  return std::ranges::none_of(mSearchingBundles, &SearchingBundle::isOpening);
}

auto SearchingLoader::Insert(std::string_view bundleName, bool head)
    -> std::shared_ptr<SearchingBundle> {
  return *mSearchingBundles.insert(head ? mSearchingBundles.begin() : mSearchingBundles.end(),
                                   std::make_shared<SearchingBundle>(bundleName));
}

bool SearchingLoader::addSearchingBundle(std::string_view bundleName, bool head) {
  Insert(bundleName, head)->Reload();
  return true;
}

Task SearchingLoader::addSearchingBundleAsync(std::string bundleName, bool head) {
  const Task load = Insert(bundleName, head)->ReloadAsync();
  co_await load;
}

bool SearchingLoader::addSearchingPath(std::string_view path) {
  searchingPath.emplace_back(path);
  return addSearchingBundle(BundleNameOf(path), false);
}

}  // namespace gannet
