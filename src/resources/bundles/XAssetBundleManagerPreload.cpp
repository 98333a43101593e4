// The bundle table's asynchronous start and its preloading.
#include "core/XLog.h"
#include "core/startup/XApp.h"
#include "net/bridge/XPlatform.h"
#include "platform/assets/AssetBundleRequests.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextRequest.h"
#include "platform/base/Text.h"
#include "resources/bundles/ManifestBundles.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/files/XPath.h"
#include "resources/web/XWebGLTools.h"

namespace gannet {

// Starts the table by web request and preloads bundles that are then pinned. `InitAsync` fetches
// the dependency manifest, then the resource manifest, then a text list of resources, and starts a
// load for each name. The load callbacks lower `preLoadCount`, and the start is finished when it
// reaches zero; the same counters give the progress. These callbacks come from `OnUpdate`, so the
// table has to be updated while the start waits. A second list is loaded by a separate coroutine
// that the start does not wait for.
Task XAssetBundleManager::InitAsync(std::string abManifestName) {
  XAssetBundleManager& self = Instance();
  backgroundPreloadProgress = 0;
  // One unit stands for the list that is still to be read, so progress shows 0; with a total of 0
  // it would show 1 at once.
  self.preLoadCount = self.all_preLoadCount = 1;
  self.isInited = false;

  const Task manifests = self.RequestManifests(abManifestName);
  co_await manifests;
  Resources::UnloadUnusedAssets();

  const Task preload = self.InitPerload();
  co_await preload;
  XApp::StartCoroutine(InitBackgroundPerload());
  while (self.preLoadCount > 0) {
    co_await NextFrame();
  }
  self.isInited = true;
}

float XAssetBundleManager::_InitProgress() const {
  // A total of zero means nothing to wait for and must not reach the division. With 4 of 10
  // outstanding, the result is 1 - 4/10 = 0.6.
  return all_preLoadCount <= 0
             ? 1
             : 1 - static_cast<float>(preLoadCount) / static_cast<float>(all_preLoadCount);
}

std::shared_ptr<AssetBundleCreateRequest> XAssetBundleManager::_CreateFromWebAsync(
    std::string_view fileName, bool needHash) const {
  return RequestBundle(fileName,
                       needHash && abManifest ? abManifest->GetAssetBundleHash(fileName) : "");
}

Task XAssetBundleManager::RequestManifests(std::string abManifestName) {
  auto request = _CreateFromWebAsync(abManifestName, false);
  co_await request;
  if (const Ref<AssetBundle> bundle = XWebGLTools::GetAbFromRequest(*request)) {
    abManifest = TakeDependencyManifest(bundle);
  } else if (!XPlatform::isEditorMode) {
    LogFailedRequest("无法加载AB  " + abManifestName, request->GetError());
  }

  // Comes second because its hash is looked up in `abManifest`, which the first request has just
  // set.
  request = _CreateFromWebAsync(MANIFEST_NAME, true);
  co_await request;
  if (const Ref<AssetBundle> bundle = XWebGLTools::GetAbFromRequest(*request)) {
    manifest = TakeResourceManifest(bundle);
  } else {
    LogFailedRequest("无法加载AB  assetsinfo", request->GetError());
  }
}

Task XAssetBundleManager::InitPerload() {
  const auto request =
      std::make_shared<TextRequest>(XPath::streamingAssetsPath + "/preload_res.txt");
  co_await request;
  // Takes back the unit set in `InitAsync`, so a missing or empty list leaves zero and ends the
  // wait there.
  --preLoadCount;
  --all_preLoadCount;
  const std::string text = request->GetText();
  if (!request->GetError().empty()) {
    LogFailedRequest("没有预加载信息文件preload_res.txt", request->GetError());
  } else if (!text.empty()) {
    PreLoadAB(Split(text, ";"));
  }
}

void XAssetBundleManager::PreLoadAB(const std::vector<std::string_view>& resNameList) {
  // Set before the first load, as refused names count down at once: with 5 names, one of them
  // unknown, progress starts at 1 - 4/5 = 0.2.
  preLoadCount = all_preLoadCount = static_cast<int>(resNameList.size());
  const AsyncCreateFinishCall completed = [](int index) {
    Pin(index);
    --Instance().preLoadCount;
  };
  for (const std::string_view resName : resNameList) {
    // A refused load brings no callback, so it is counted off here; otherwise `InitAsync` would
    // wait forever.
    if (LoadAsync(GetAssetFileName(resName).value_or(""), completed) == InvalidId) {
      --preLoadCount;
    }
  }
}

Task XAssetBundleManager::InitBackgroundPerload() {
  const auto request =
      std::make_shared<TextRequest>(XPath::streamingAssetsPath + "/background_preload.txt");
  co_await request;
  const std::string text = request->GetText();
  if (!request->GetError().empty()) {
    XLog::LogWarning("没有预加载信息文件background_preload.txt");
  } else if (!text.empty()) {
    const std::vector<std::string_view> names = Split(text, ";");
    // These are bundle file names that go straight to `LoadAsync`, unlike the first list, whose
    // resource names are looked up in the manifest.
    const Task preload = BackgroundPreloadAB(FileNames(names.begin(), names.end()));
    co_await preload;
  }
}

Task XAssetBundleManager::BackgroundPreloadAB(FileNames abList) {
  if (abList.empty()) {
    co_return;
  }
  backgroundPreloadProgress = 0;
  // Shared with the callbacks, which sit in the entries' queues and may outlive this coroutine.
  const auto outstanding = std::make_shared<size_t>(abList.size());
  const float step = 1 / static_cast<float>(abList.size());
  const AsyncCreateFinishCall completed = [outstanding, step](int index) {
    *outstanding -= *outstanding > 0 ? 1 : 0;
    backgroundPreloadProgress += step;
    Pin(index);
  };
  for (const std::string& fileName : abList) {
    if (LoadAsync(fileName, completed) == InvalidId) {
      // Stands in for the callback that will not come. `Pin` finds no entry for `InvalidId` and
      // does nothing.
      completed(InvalidId);
    }
  }
  while (*outstanding > 0) {
    co_await NextFrame();
  }
  // The added steps may miss 1 by rounding, so the end value is set outright.
  backgroundPreloadProgress = 1;
}

void XAssetBundleManager::Pin(int index) {
  if (const Info info = GetInfo(index)) {
    // Overwrites the count, the load's own reference included. `ExpireBundles` ages only entries
    // at zero or below, so this one is passed over.
    info->refCount = XAssetBundleInfo::PINNED;
  }
}

}  // namespace gannet
