/*
 * Runs or cancels one asset load that waits on a bundle. The load refers to its bundle weakly,
 * while the request owns both bundle and load until it is cleared. Either the load runs and hands
 * the bundle's index to a callback, or the request is cleared and releases the bundle itself.
 */
#include "resources/bundles/XAssetRequest.h"

#include "resources/bundles/XAssetBundleManager.h"

namespace gannet {

XAssetBundleLoadAssetInfo::XAssetBundleLoadAssetInfo(
    const std::shared_ptr<XAssetBundleInfo>& abInfo, std::string_view resName,
    AsyncLoadAssetFinishCall asyncCall, LuaFunction asyncCall_lua, const Type* loadType)
    : abInfo(abInfo),
      resName(resName),
      loadType(loadType),
      asyncCall(std::move(asyncCall)),
      asyncCallForLua(std::move(asyncCall_lua)) {}

void XAssetBundleLoadAssetInfo::Run() {
  // A holder may keep its request, which must not keep the callbacks and all they hold.
  const XAssetBundleLoadAssetInfo load = *this;
  Clear();
  const std::shared_ptr<XAssetBundleInfo> info = load.abInfo.lock();
  // A bundle entry that has gone or turned invalid ends the run without a callback.
  if (!info || !info->IsValid()) {
    return;
  }
  const Ref<Object> asset = info->LoadAsset(load.resName, loadType);
  if (load.asyncCallForLua) {
    load.asyncCallForLua.Call(asset, info->index);
  } else {
    load.asyncCall(asset, info->index);
  }
}

void XAssetBundleLoadAssetInfo::Clear() {
  abInfo.reset();
  resName.clear();
  asyncCall = nullptr;
  asyncCallForLua.Release();
}

// Built without a bundle, so IsValid is false, the progress is 1 and Clear does nothing.
std::shared_ptr<XAssetRequest> XAssetRequest::Invalid = std::make_shared<XAssetRequest>();

void XAssetRequest::Clear() {
  // Both fields are emptied first, so a second Clear cannot release the bundle again.
  const std::shared_ptr<XAssetBundleInfo> bundle = std::exchange(bundleInfo, nullptr);
  const std::shared_ptr<XAssetBundleLoadAssetInfo> load = std::exchange(loadInfo, nullptr);
  if (bundle && load) {
    std::erase(bundle->asyncLoadTask, load);
    bundle->Release(false);
  }
}

float XAssetRequest::GetProgres() const {
  return bundleInfo ? XAssetBundleManager::AsyncProgress(bundleInfo->index) : 1;
}

}  // namespace gannet
