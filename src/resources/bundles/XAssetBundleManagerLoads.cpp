// The bundle table's synchronous and asynchronous loads.
#include "platform/base/Console.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/bundles/XAssetReleaser.h"
#include "resources/downloads/XFileManager.h"
#include "resources/recording/XResRecordManager.h"

namespace gannet {
namespace {

// A copy of the asset that takes the handle over. Without a copy the handle is given back.
template <class Copy>
Ref<GameObject> CopyWithHandle(const Ref<Object>& asset, int abIndex, Copy makeCopy) {
  // Captures the handle by reference, so it gives back whatever `abIndex` holds on leaving, also
  // when copying throws.
  ScopeExit giveBack([&abIndex] { XAssetBundleManager::Unload(abIndex); });
  // A missing asset and one that is not a `GameObject` both end as null here, and so without a
  // copy.
  const Ref<GameObject> original = asset.As<GameObject>();
  const Ref<GameObject> copy = original ? makeCopy(*original) : nullptr;
  if (copy) {
    XAssetReleaser::AutoRelease(abIndex, copy);
    // The copy now owns the reference. Clearing the handle turns the guard's `Unload` into a call
    // that finds no entry; otherwise the reference would be given back twice. It comes after
    // `AutoRelease`, so a throw there still returns the handle.
    abIndex = XAssetBundleManager::InvalidId;
  }
  return copy;
}

// Brings both kinds of failure, a null bundle and an exception, down to a logged null, so that the
// caller can go on to another copy of the file.
Ref<AssetBundle> OpenOrLog(const std::string& path, std::string_view fileName) {
  try {
    if (Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(path)) {
      return bundle;
    }
    Console::LogError(fmt::format("外部资源文件破坏，采用内部资源文件: {}", fileName));
  } catch (const std::exception& error) {
    Console::LogError(fmt::format("外部资源文件破坏，采用内部资源文件 error:{}", error.what()));
  }
  return nullptr;
}

}  // namespace

Ref<AssetBundle> XAssetBundleManager::CreateFromFile(std::string_view fileName) {
  return Instance()._CreateFromFile(fileName);
}

Ref<AssetBundle> XAssetBundleManager::_CreateFromFile(std::string_view fileName) const {
  XResRecordManager::RecordAB(fileName);
  bool isInPackage = false;
  const Ref<AssetBundle> bundle = OpenOrLog(XFileManager::GetFile(fileName, isInPackage), fileName);
  // `isInPackage` tells where the resolved path lies. If it was the package's own file that
  // failed, a second try would open the same file again, so the null is final.
  if (bundle || isInPackage) {
    return bundle;
  }
  try {
    return AssetBundle::LoadFromFile(XFileManager::GetFileInPackage(fileName));
  } catch (const std::exception& error) {
    Console::LogError(fmt::format("内部资源文件无法加载 error:{}", error.what()));
    return nullptr;
  }
}

auto XAssetBundleManager::_CreateInfoFromFile(std::string_view fileName) -> Info {
  const Info info = _CreateAssetBundleInfo(fileName);
  // The reference is taken before the open and whether or not the open succeeds, so the entry and
  // its dependencies already count as held while they are being opened.
  info->AddReference();
  // `CanLoad` is also false when just one dependency is closed, so an entry whose own bundle is
  // open can still go through the open again for the sake of the others.
  if (!info->CanLoad()) {
    info->CreateFromFile(false);
  }
  return info;
}

auto XAssetBundleManager::OpenBundleOf(std::string_view resName) -> Info {
  const std::optional<std::string> fileName = GetAssetFileName(resName);
  const Info info = fileName ? Instance()._CreateInfoFromFile(*fileName) : nullptr;
  // One dependency that failed to open is enough to make this null, and the load then gives no
  // asset.
  return info && info->CanLoad() ? info : nullptr;
}

int XAssetBundleManager::Load(std::string_view fileName) {
  // The handle comes back even when the file did not open; `GetAssetBundle` then gives null for
  // it.
  return Instance()._CreateInfoFromFile(fileName)->index;
}

void XAssetBundleManager::LoadInfo(std::string_view fileName, int& index, Ref<AssetBundle>& ab) {
  index = Load(fileName);
  ab = GetAssetBundle(index);
}

Ref<Object> XAssetBundleManager::LoadAsset(int& abIndex, std::string_view resName, const Type* t) {
  const Info info = OpenBundleOf(resName);
  // The handle depends on the bundle and not on the asset. A bundle that opens but lacks the asset
  // gives null together with a valid handle, which the caller still has to give back, as
  // `CopyWithHandle` does.
  abIndex = info ? info->index : InvalidId;
  return info ? info->LoadAsset(resName, t) : nullptr;
}

Ref<Object> XAssetBundleManager::LoadAsset(std::string_view resName, const Type* t) {
  int abIndex = InvalidId;
  return LoadAsset(abIndex, resName, t);
}

std::shared_ptr<AssetBundleRequest> XAssetBundleManager::LoadAssetAsync(std::string_view resName,
                                                                        const Type* t) {
  const Info info = OpenBundleOf(resName);
  return info ? info->LoadAssetAsync(resName, t) : nullptr;
}

Ref<GameObject> XAssetBundleManager::Instantiate(std::string_view resName, Transform* parent,
                                                 bool instantiateInWorldSpace) {
  // Wrapped before the load, because the parent is used only afterwards, when the copy is made.
  const Ref<Transform> heldParent = parent;
  int abIndex = InvalidId;
  const Ref<Object> asset = LoadAsset<GameObject>(resName, abIndex);
  return CopyWithHandle(asset, abIndex, [&](GameObject& original) {
    return gannet::Instantiate(original, heldParent, instantiateInWorldSpace);
  });
}

Ref<GameObject> XAssetBundleManager::Instantiate(std::string_view resName, Vector3 position,
                                                 Quaternion rotation, Transform* parent) {
  const Ref<GameObject> copy = Instantiate(resName, parent);
  if (copy) {
    // The pose is set after the copy has its parent, so it replaces the placement that the other
    // form gave.
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
  }
  return copy;
}

Ref<Object> XAssetBundleManager::LoadAssetByHandle(int index, std::string_view resName,
                                                   const Type* t) {
  // Takes the entry as it stands and opens nothing: a bad handle and a closed bundle both give
  // null. The caller needs a reference of its own to keep the bundle from expiring.
  const Info info = GetInfo(index);
  return info ? info->LoadAsset(resName, t) : nullptr;
}

std::shared_ptr<AssetBundleRequest> XAssetBundleManager::LoadAssetAsync(int index,
                                                                        std::string_view resName,
                                                                        const Type* t) {
  const Info info = GetInfo(index);
  return info ? info->LoadAssetAsync(resName, t) : nullptr;
}

std::optional<std::vector<Ref<Object>>> XAssetBundleManager::LoadAllAssets(int index,
                                                                           const Type* t) {
  const Info info = GetInfo(index);
  // No value means no entry or no open bundle, which keeps that case apart from an empty list.
  return info ? info->LoadAllAssets(t) : std::nullopt;
}

std::shared_ptr<AssetBundleRequest> XAssetBundleManager::LoadAllAssetsAsync(int index,
                                                                            const Type* t) {
  const Info info = GetInfo(index);
  return info ? info->LoadAllAssetsAsync(t) : nullptr;
}

// The caller queues its work on the entry, which is on the loading list from here on.
auto XAssetBundleManager::_CreateInfoFromFileAsync(std::string_view fileName) -> Info {
  // An unknown resource arrives here as an empty name. It leaves before an entry is registered or
  // a reference taken, so there is nothing to give back.
  if (fileName.empty()) {
    return nullptr;
  }
  const Info info = _CreateAssetBundleInfo(fileName);
  info->AddReference();
  // A bundle that is already open skips this but still joins the loading list, so its callback
  // comes from an update and not from inside the caller's own call.
  if (!info->CanLoad()) {
    info->CreateFromFileAsync(false);
  }
  // An entry is listed once, however many loads wait on it. Two loads of one file make two
  // references and two queued callbacks, but one place in the list.
  if (std::ranges::find(loading_bundle_info, info) == loading_bundle_info.end()) {
    loading_bundle_info.push_back(info);
  }
  return info;
}

int XAssetBundleManager::LoadAsync(std::string_view fileName, AsyncCreateFinishCall completed) {
  const Info info = Instance()._CreateInfoFromFileAsync(fileName);
  if (info) {
    info->asyncCreateCalls.push_back(std::move(completed));
  }
  return info ? info->index : InvalidId;
}

int XAssetBundleManager::LoadAsync(std::string_view fileName, LuaFunction completed) {
  const Info info = Instance()._CreateInfoFromFileAsync(fileName);
  if (info) {
    info->asyncCreateCallsForLua.push_back(std::move(completed));
  }
  return info ? info->index : InvalidId;
}

auto XAssetBundleManager::LoadAssetAsync(std::string_view resName,
                                         AsyncLoadAssetFinishCall completed, const Type* t)
    -> Request {
  // One of the two callback kinds is null in each request; the shared path below carries both.
  return Instance()._LoadAssetAsync(resName, std::move(completed), nullptr, t);
}

auto XAssetBundleManager::LoadAssetAsync(std::string_view resName, LuaFunction completed,
                                         const Type* t) -> Request {
  return Instance()._LoadAssetAsync(resName, nullptr, std::move(completed), t);
}

auto XAssetBundleManager::_LoadAssetAsync(std::string_view resName,
                                          AsyncLoadAssetFinishCall completed,
                                          LuaFunction completed_lua, const Type* t) -> Request {
  const Info info = _CreateInfoFromFileAsync(GetAssetFileName(resName).value_or(""));
  if (!info) {
    return XAssetRequest::Invalid;
  }
  const auto load = std::make_shared<XAssetBundleLoadAssetInfo>(info, resName, std::move(completed),
                                                                std::move(completed_lua), t);
  // The entry's queue and the returned request share this one record, so both refer to the same
  // piece of work.
  info->asyncLoadTask.push_back(load);
  return std::make_shared<XAssetRequest>(info, load);
}

void XAssetBundleManager::InstantiateAsync(std::string_view resName, LuaFunction call) {
  // The lambda keeps its own copy of `call`, since it runs in a later update, long after this
  // function has returned.
  LoadAssetAsync(resName, [call](Ref<Object> asset, int abIndex) {
    const auto makeCopy = [](GameObject& original) { return gannet::Instantiate(original); };
    // The handle passes to the copy or is given back inside `CopyWithHandle`. When no copy
    // results, the script is not called.
    if (const Ref<GameObject> copy = CopyWithHandle(asset, abIndex, makeCopy)) {
      call.Call(copy);
    }
  });
}

void XAssetBundleManager::ServeLoadingList() {
  // The work served by `Do` can start further loads that append to this list. Hence the index, the
  // size read anew in each round and the held copy of the pointer; an iterator or a reference
  // could dangle.
  for (size_t i = 0; i < loading_bundle_info.size(); ++i) {
    if (const Info info = loading_bundle_info[i]; !info->IsDone() && info->CanLoad()) {
      info->Do();
    }
  }
  // Removal waits until the serving loop is over, so that elements do not shift under it. An entry
  // that got new work from a callback is not done and stays.
  std::erase_if(loading_bundle_info, [](const Info& info) {
    if (!info->IsDone()) {
      return false;
    }
    // One that a reset left behind is no longer in the table, and would keep those it needs, as
    // they would keep it.
    if (GetInfo(info->index) != info) {
      info->depends = std::make_shared<XAssetBundleInfo::List>();
    }
    return true;
  });
}

int XAssetBundleManager::AsyncProgress_Cur(int abIndex) {
  const Info info = GetInfo(abIndex);
  // Without an entry, progress reads as 1 of 1, so a caller that waits on a bad handle sees it as
  // finished.
  return info ? info->CanLoadProgress_Cur() : 1;
}

int XAssetBundleManager::AsyncProgress_Total(int abIndex) {
  const Info info = GetInfo(abIndex);
  return info ? info->CanLoadProgress_Total() : 1;
}

float XAssetBundleManager::AsyncProgress(int abIndex, bool /*deps*/) {
  const Info info = GetInfo(abIndex);
  return info ? info->CanLoadProgress() : 1;
}

}  // namespace gannet
