// The table itself: its start, registration, look-ups and releases.
#include "resources/bundles/XAssetBundleManager.h"

#include "net/bridge/XPlatformUtility.h"
#include "platform/assets/Package.h"
#include "platform/scene/Time.h"
#include "resources/bundles/ManifestBundles.h"
#include "resources/downloads/XFileManager.h"
#include "resources/files/XFile.h"
#include "resources/files/XPath.h"
#include "resources/recording/XResRecordManager.h"

namespace gannet {
namespace {

// Keeps one entry per bundle file, in a map by file name and in a list by handle, and answers
// look-ups from these and from two manifests. The start and a reset read the resource manifest,
// lay its overlays over it and then read the dependency manifest. The first turns a resource name
// into a file name, for which an entry is found or made. An update serves the waiting loads first
// and then, in every fifth frame, ages the unreferenced entries. The handle counter is never set
// back, so after a reset old handles meet empty slots.
constexpr int FRAMES_PER_EXPIRY_CHECK = 5;

// A run without a package has no manifests, and nothing is damaged.
Ref<AssetBundle> OpenManifestBundle(std::string_view fileName) {
  const bool isExpected = Package::IsOpen() || XFile::Exists(XFileManager::GetFile(fileName));
  return isExpected ? XAssetBundleManager::CreateFromFile(fileName) : nullptr;
}

}  // namespace

void XAssetBundleManager::OnInstanceCreated() {
  Register();
  // The manifests are opened through the static `CreateFromFile`, which goes back to `Instance()`,
  // so the instance must be reachable by the time this runs.
  _Init();
}

void XAssetBundleManager::_Init() {
  manifest = TakeResourceManifest(OpenManifestBundle(MANIFEST_NAME));
  ApplyOverlays();
  abManifest = TakeDependencyManifest(OpenManifestBundle(XPlatformUtility::GetPlatformName()));
  isInited = true;
}

void XAssetBundleManager::ApplyOverlays() {
  // The overlays count up from 1 without gaps: with assetsinfo1 and assetsinfo3 present, the
  // search ends at 2 and assetsinfo3 is not read.
  for (int number = 1;; ++number) {
    const std::string fileName = fmt::format("{}{}", MANIFEST_NAME, number);
    if (!XFile::Exists(XFileManager::GetFileOutPackage(fileName))) {
      return;
    }
    const auto overlay = TakeResourceManifest(CreateFromFile(fileName));
    if (overlay && manifest) {
      manifest->Upgrade(*overlay);
    }
  }
}

void XAssetBundleManager::Reset() {
  Instance()._Clear(false);
  Instance()._Init();
}

void XAssetBundleManager::_Clear(bool unload) {
  loadedAssetBundlesMap.clear();
  // The list is swapped for an empty one of the same length before an entry unloads, so a look-up
  // made meanwhile finds no half-cleared entry and old handles stay in range.
  for (const Info& info :
       std::exchange(loadedAssetBundles, XAssetBundleInfo::List(loadedAssetBundles.size()))) {
    if (!info) {
      continue;
    }
    info->Unload(unload);
    // Entries that need each other would keep each other alive.
    if (info->IsDone()) {
      info->depends = std::make_shared<XAssetBundleInfo::List>();
    }
  }
}

auto XAssetBundleManager::_CreateAssetBundleInfo(std::string_view fileName) -> Info {
  const Info* known = Find(loadedAssetBundlesMap, fileName);
  const Info info = known != nullptr ? *known : std::make_shared<XAssetBundleInfo>();
  if (known == nullptr) {
    info->fileName = fileName;
    info->index = _AssetBundleIndex++;
    // The counter is already one ahead, so this makes room for the next entry: handing out 1023
    // raises it to 1024, which is out of range, and the list grows to 2048.
    if (!InRange(loadedAssetBundles, _AssetBundleIndex)) {
      loadedAssetBundles.resize(loadedAssetBundles.size() + ARRAY_INCREASE_LENGTH);
    }
    // The entry is in both tables before its dependencies are registered, so a dependency that
    // leads back to this file finds it and makes no second one.
    loadedAssetBundlesMap[info->fileName] = info;
    At(loadedAssetBundles, info->index) = info;
  }
  info->EnsureDepends();
  return info;
}

// An unknown name is registered on the spot, so the answer is a new handle and not `InvalidId`.
int XAssetBundleManager::NameToIndex(std::string_view fileName) {
  return Instance()._CreateAssetBundleInfo(fileName)->index;
}

int XAssetBundleManager::AssetNameToIndex(std::string_view resName) {
  const std::optional<std::string> fileName = GetAssetFileName(resName);
  return fileName ? NameToIndex(*fileName) : InvalidId;
}

std::optional<std::string> XAssetBundleManager::IndexToName(int abIndex) {
  const Info info = GetInfo(abIndex);
  return info ? std::optional(info->fileName) : std::nullopt;
}

// `InvalidId`, a slot not yet filled and a handle from before a reset all come out as null, which
// the callers here test for.
auto XAssetBundleManager::GetInfo(int index) -> Info {
  return InRange(GetInfos(), index) ? At(GetInfos(), index) : nullptr;
}

Ref<AssetBundle> XAssetBundleManager::GetAssetBundle(int index) {
  const Info info = GetInfo(index);
  return info ? info->ab : nullptr;
}

std::optional<std::string> XAssetBundleManager::GetAssetFileName(std::string_view resName) {
  XResRecordManager::RecordRes(resName);
  const std::shared_ptr<XAssetBundleManifest> names = Instance().manifest;
  return names ? names->GetAssetInfo(resName) : XAssetBundleManifest().GetAssetInfo(resName);
}

bool XAssetBundleManager::IsAssetExists(std::string_view resName) {
  return Instance().manifest && Instance().manifest->IsAssetExists(resName);
}

bool XAssetBundleManager::CheckResCanLoad(std::string_view resName) {
  const std::optional<std::string> fileName = GetAssetFileName(resName);
  // Searches the map directly, so that asking does not register the file. A file without an entry
  // counts as not loadable.
  const Info* info = fileName ? Find(Instance().loadedAssetBundlesMap, *fileName) : nullptr;
  return info != nullptr && (*info)->CanLoad();
}

auto XAssetBundleManager::GetAllDependencies(std::string_view fileName)
    -> std::optional<FileNames> {
  const Ref<AssetBundleManifest>& graph = Instance().abManifest;
  return graph ? std::optional(graph->GetAllDependencies(fileName)) : std::nullopt;
}

auto XAssetBundleManager::GetDirectDependencies(std::string_view fileName)
    -> std::optional<FileNames> {
  const Ref<AssetBundleManifest>& graph = Instance().abManifest;
  return graph ? std::optional(graph->GetDirectDependencies(fileName)) : std::nullopt;
}

auto XAssetBundleManager::GetNotExistsList(std::string_view fileName) -> FileNames {
  FileNames missing = GetAllDependencies(fileName).value_or(FileNames());
  // The file itself goes first. Without a dependency manifest it is the only name checked.
  missing.emplace(missing.begin(), fileName);
  std::erase_if(missing, [](const std::string& name) {
    return name.empty() || XFileManager::FileExists(name);
  });
  return missing;
}

auto XAssetBundleManager::GetNotExistsFileListByResName(std::string_view resName) -> FileNames {
  const std::optional<std::string> fileName = GetAssetFileName(resName);
  return fileName ? GetNotExistsList(*fileName) : FileNames();
}

void XAssetBundleManager::Unload(int index, float customLife) {
  if (const Info info = GetInfo(index)) {
    info->Release(customLife);
  }
}

void XAssetBundleManager::UnloadUnusedBundles() {
  for (int index = 0; index < Instance()._AssetBundleIndex; ++index) {
    if (const Info info = GetInfo(index); info && info->IsUnused()) {
      info->life = 0;
      info->Clear();
    }
  }
}

void XAssetBundleManager::OnUpdate(float dtTime, float /*unscaleDtTime*/) {
  ServeLoadingList();
  // Only this frame's time is passed on. At 50 frames a second that is 0.02 ten times a second, so
  // a life of 20 shrinks by 0.2 per second.
  if (Time::FrameCount() % FRAMES_PER_EXPIRY_CHECK == 0) {
    ExpireBundles(dtTime);
  }
}

void XAssetBundleManager::ExpireBundles(float dtTime) {
  for (int index = 0; index < _AssetBundleIndex; ++index) {
    if (const Info info = At(loadedAssetBundles, index); info && info->refCount <= 0) {
      info->Age(dtTime);
    }
  }
}

void XAssetBundleManager::ExportLoadedAssetBundles() {
  std::string text;
  // Lists each registered file, open or not, since only `_Clear` takes names out of the map.
  for (const auto& [fileName, info] : Instance().loadedAssetBundlesMap) {
    text += fileName + "\n";
  }
  XFile::WriteAllText(XPath::persistentDataPath + "/usedABList.txt", text);
}

}  // namespace gannet
