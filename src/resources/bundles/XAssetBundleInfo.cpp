/*
 * Counts the users of a bundle, opens its file at once or after a download, and closes it once it
 * is unused and its life has run out. The first reference and the last release are passed on to
 * the entries in `depends`, which is built from the dependency manifest when first needed. Loads
 * end in `Open` or in a completed request, either of which sets `ab`; `Do` then serves the callers
 * that queued up. `isLoading` and `download` keep a second request from starting the same load
 * again.
 */
#include "resources/bundles/XAssetBundleInfo.h"

#include <unordered_set>

#include "platform/assets/AssetBundleRequests.h"
#include "platform/base/Console.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/downloads/XDownload.h"
#include "resources/downloads/XFileManager.h"

namespace gannet {
namespace {

constexpr int DOWNLOAD_SUCCEEDED = 1;

// Each item leaves the queue before it is served, so one that throws is logged and not tried
// again, and a callback may add items, which the same loop serves.
template <class Item, class Function>
void Drain(std::vector<Item>& queue, Function serve) {
  while (!queue.empty()) {
    const Item item = std::move(queue.front());
    queue.erase(queue.begin());
    try {
      serve(item);
    } catch (const Exception& error) {
      Console::LogError(fmt::format("{}\n{}", error.what(), error.StackTrace()));
    } catch (const std::exception& error) {
      Console::LogError(error.what());
    }
  }
}

// Every entry alive, table entries or not. Main thread only.
std::unordered_set<XAssetBundleInfo*>& Entries() {
  return Immortal<std::unordered_set<XAssetBundleInfo*>>();
}

}  // namespace

XAssetBundleInfo::XAssetBundleInfo() {
  Entries().insert(this);
}

XAssetBundleInfo::~XAssetBundleInfo() {
  Entries().erase(this);
}

// Entries that need each other also own each other through `depends`, so they would never be
// destroyed unless the lists were dropped.
void XAssetBundleInfo::ReleaseAll() {
  std::vector<std::shared_ptr<List>> lists;
  for (XAssetBundleInfo* entry : Entries()) {
    lists.push_back(std::exchange(entry->depends, nullptr));
  }
  // Entries are destroyed here, each leaving the set, which is no longer walked.
  lists.clear();
}

void XAssetBundleInfo::EnsureDepends() {
  if (depends) {
    return;
  }
  CheckStackDepth();
  // Attached before its members are registered, so that a cycle ends.
  const std::shared_ptr<List> list = depends = std::make_shared<List>();
  XAssetBundleManager& manager = XAssetBundleManager::Instance();
  // Without a manifest the list stays empty until it is dropped, so the manifest has to be there
  // before the first reference.
  if (manager.abManifest) {
    for (const std::string& name : manager.abManifest->GetAllDependencies(fileName)) {
      list->push_back(manager._CreateAssetBundleInfo(name));
    }
  }
}

// An expired entry has dropped its list, and a cascade that passed it by would leave its
// dependencies short of a reference.
XAssetBundleInfo::List XAssetBundleInfo::CopyDepends() {
  CheckStackDepth();
  EnsureDepends();
  // Callers walk a copy, which keeps its entries alive even if `depends` is dropped during the
  // cascade.
  List copy = *depends;
  std::erase(copy, nullptr);
  return copy;
}

// True only for the step from 0 to 1, the one that dependencies must hear of. At the largest value
// the count stays put and doesn't overflow.
bool XAssetBundleInfo::CountUp() {
  return refCount < INT32_MAX && ++refCount == 1;
}

// True only for the step from 1 to 0, which also starts the life. One release too many leaves 0,
// as max(0, 1) - 1 is 0, and isn't passed on.
bool XAssetBundleInfo::CountDown(float customLife) {
  const bool isLast = refCount == 1;
  refCount = std::max(refCount, 1) - 1;
  if (isLast) {
    life = customLife;
  }
  return isLast;
}

void XAssetBundleInfo::AddReference() {
  if (CountUp()) {
    for (const auto& dependency : CopyDepends()) {
      dependency->AddReference(this);
    }
  }
}

// Leaves out `src`, the entry that passed the reference on. If A and B need each other, a
// reference to A would otherwise come back through B and raise A to 2, and a single release could
// not bring it to 0. The releases skip their source in the same way.
void XAssetBundleInfo::AddReference(const XAssetBundleInfo* src) {
  if (CountUp()) {
    for (const auto& dependency : CopyDepends()) {
      if (dependency.get() != src) {
        dependency->AddReference();
      }
    }
  }
}

void XAssetBundleInfo::Release(bool /*immediate*/) {
  Release(XAssetBundleManager::ASSETBUNDLELIFE);
}

void XAssetBundleInfo::Release(float customLife) {
  if (CountDown(customLife)) {
    for (const auto& dependency : CopyDepends()) {
      dependency->Release(this, customLife);
    }
  }
}

void XAssetBundleInfo::Release(const XAssetBundleInfo* src) {
  Release(src, XAssetBundleManager::ASSETBUNDLELIFE);
}

void XAssetBundleInfo::Release(const XAssetBundleInfo* src, float customLife) {
  if (CountDown(customLife)) {
    for (const auto& dependency : CopyDepends()) {
      if (dependency.get() != src) {
        dependency->Release(customLife);
      }
    }
  }
}

int XAssetBundleInfo::CanLoadProgress_Cur() const {
  // A null dependency counts as open because the total includes it too. With this bundle and one
  // of three dependencies open, the progress is 2 of 4, or 0.5.
  const auto isOpen = [](const auto& dependency) { return !dependency || dependency->IsValid(); };
  return static_cast<int>(IsValid() + (depends ? std::ranges::count_if(*depends, isOpen) : 0));
}

int XAssetBundleInfo::CanLoadProgress_Total() const {
  return 1 + (depends ? static_cast<int>(depends->size()) : 0);
}

float XAssetBundleInfo::CanLoadProgress() const {
  return static_cast<float>(CanLoadProgress_Cur()) / static_cast<float>(CanLoadProgress_Total());
}

float XAssetBundleInfo::GetProgress() const {
  return IsValid() ? 1 : download ? download->GetProgress() : 0;
}

void XAssetBundleInfo::Open() {
  if (IsValid()) {
    return;
  }
  const Ref<AssetBundle> opened = XAssetBundleManager::CreateFromFile(std::string(fileName));
  if (!IsValid()) {
    ab = opened;
  } else if (opened) {
    // A listener of the recorder or of the console has opened it meanwhile.
    opened->Unload(true);
  }
}

void XAssetBundleInfo::CreateFromFile(bool dnot_create_depends) {
  Open();
  if (!dnot_create_depends) {
    for (const auto& dependency : CopyDepends()) {
      // True stops the walk here: the list comes from `GetAllDependencies`, which includes the
      // indirect ones.
      dependency->CreateFromFile(true);
    }
  }
}

void XAssetBundleInfo::CreateFromFileAsync(bool dnot_create_depends) {
  // The flag is raised at the first request, so a second one during the load starts nothing here
  // but still asks for the dependencies.
  const bool mustStart = !IsValid() && !std::exchange(isLoading, true);
  if (!dnot_create_depends) {
    for (const auto& dependency : CopyDepends()) {
      dependency->CreateFromFileAsync(true);
    }
  }
  if (!mustStart) {
    return;
  }
  if (XFileManager::FileExists(fileName)) {
    Run();
    if (!IsValid() && !download && IsDownloaded()) {
      // A damaged download that the package could not stand in for comes again, once for each
      // request, so that a server that keeps sending a bad file is not asked for it in a loop.
      StartDownload();
    }
  } else if (!download) {
    StartDownload();
  }
}

bool XAssetBundleInfo::IsDownloaded() const {
  bool isInPackage = true;
  XFileManager::GetFile(fileName, isInPackage);
  return !isInPackage;
}

void XAssetBundleInfo::StartDownload() {
  download = XFileManager::DownloadFile(std::string(fileName),
                                        MethodCallback(this, &XAssetBundleInfo::OnFileDownloadOK));
  // Without a download, the next request must be free to try again.
  isLoading = download != nullptr;
}

void XAssetBundleInfo::Run() {
  isLoading = false;
  Open();
}

void XAssetBundleInfo::OnFileDownloadOK(int code, std::string_view /*error*/,
                                        std::string_view /*savedFileName*/) {
  // Emptied first, so that neither `Run` nor a new download finds the ended one still in place.
  // After a failure the download starts over as long as `IsValidName` accepts the name.
  const std::shared_ptr<XDownload> ended = std::exchange(download, nullptr);
  if (code == DOWNLOAD_SUCCEEDED) {
    Run();
    return;
  }
  if (ended) {
    XFileManager::CancelDownload(*ended, MethodCallback(this, &XAssetBundleInfo::OnFileDownloadOK));
  }
  if (XFileManager::IsValidName(fileName)) {
    StartDownload();
  }
}

void XAssetBundleInfo::OnAssetBundleCreateRequestCompleted(AssetBundleCreateRequest& operation) {
  ab = operation.GetAssetBundle();
  isLoading = false;
}

// Each queue is served in the order of asking, and asset loads come after both kinds of callback.
void XAssetBundleInfo::Do() {
  Drain(asyncCreateCalls, [this](const AsyncCreateFinishCall& call) { call(index); });
  Drain(asyncCreateCallsForLua, [this](const LuaFunction& call) { call.Call(index); });
  Drain(asyncLoadTask, [](const auto& load) { Require(load).Run(); });
}

bool XAssetBundleInfo::IsDone() const {
  return asyncCreateCalls.empty() && asyncCreateCallsForLua.empty() && asyncLoadTask.empty();
}

bool XAssetBundleInfo::IsUnused() const {
  // The cascades skip their source, so of two bundles that need each other one can be left
  // uncounted while the other is held.
  const auto holdsThis = [this](const std::shared_ptr<XAssetBundleInfo>& other) {
    return other && other->refCount > 0 && other->depends &&
           std::ranges::any_of(*other->depends, [this](auto& info) { return info.get() == this; });
  };
  // Say A and B need each other, and A is referenced, then B, then A is released. A now stands at
  // 0 and B at 1, but B still needs A, so A is not unused.
  return refCount <= 0 && !(depends && std::ranges::any_of(*depends, holdsThis));
}

void XAssetBundleInfo::Age(float dtTime) {
  if (life >= 0) {
    life -= dtTime;
  }
  // A life of exactly 0 still counts: 2 seconds in steps of 0.5 reach 0 at the fourth step, and
  // the bundle can close at the fifth. Written this way round, the test also treats a NaN life as
  // over.
  if (!(life >= 0) && IsValid() && IsUnused()) {
    Clear();
  }
}

// The list goes with the bundle, and the next cascade builds it again. An entry that isn't open
// keeps its list.
void XAssetBundleInfo::Clear() {
  if (IsValid()) {
    depends.reset();
    Unload(true);
  }
}

void XAssetBundleInfo::Unload(bool unloadRes) {
  // `ab` is emptied before the unload, so code that runs during it finds no bundle here.
  if (const Ref<AssetBundle> open = std::exchange(ab, nullptr)) {
    open->Unload(unloadRes);
  }
}

Ref<Object> XAssetBundleInfo::LoadAsset(std::string_view resName, const Type* t) {
  return ab ? ab->LoadAsset(resName, t) : nullptr;
}

std::shared_ptr<AssetBundleRequest> XAssetBundleInfo::LoadAssetAsync(std::string_view resName,
                                                                     const Type* t) {
  return ab ? ab->LoadAssetAsync(resName, t) : nullptr;
}

std::optional<std::vector<Ref<Object>>> XAssetBundleInfo::LoadAllAssets(const Type* t) {
  // No value means that the bundle isn't open, which differs from an open bundle that yields an
  // empty list.
  return ab ? std::optional(ab->LoadAllAssets(t)) : std::nullopt;
}

std::shared_ptr<AssetBundleRequest> XAssetBundleInfo::LoadAllAssetsAsync(const Type* t) {
  return ab ? ab->LoadAllAssetsAsync(t) : nullptr;
}

}  // namespace gannet
