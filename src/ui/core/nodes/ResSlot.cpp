/*
 * Keeps the bundle references in step with the one asset that a node shows. A synchronous load and
 * a completed asynchronous one both end in Set, which gives the previous reference back, and Clear
 * is the same step with the invalid id. An inherited handle is known but never given back until
 * AdoptInherited has added a reference for it.
 */
#include "ui/core/nodes/ResSlot.h"

#include "platform/scene/Frame.h"
#include "resources/bundles/XAssetBundleManager.h"

namespace gannet {

// A node that was never active gets no destruction hook. This runs while memory is being freed,
// which is no time to unload.
ResSlot::~ResSlot() {
  if (mHoldsReference) {
    Frame::Post([abIndex = mAbIndex] { XAssetBundleManager::Unload(abIndex); });
  }
}

void ResSlot::Set(int abIndex) {
  const int previous = std::exchange(mAbIndex, abIndex);
  // HasHandle already sees the new handle here, while the exchange yields whether the old one was
  // held. Setting the same handle again stays balanced: one reference comes in and one goes back.
  if (std::exchange(mHoldsReference, HasHandle())) {
    XAssetBundleManager::Unload(previous);
  }
}

void ResSlot::Clear() {
  if (const std::shared_ptr<XAssetRequest> pending = std::exchange(request, nullptr)) {
    pending->Clear();
  }
  Set(XAssetBundleManager::InvalidId);
}

void ResSlot::Inherit(int abIndex) {
  Clear();
  mAbIndex = abIndex;
}

void ResSlot::AdoptInherited() {
  if (!HasHandle() || mHoldsReference) {
    return;
  }
  if (const XAssetBundleManager::Info info = XAssetBundleManager::GetInfo(mAbIndex)) {
    info->AddReference();
    mHoldsReference = true;
  } else {
    mAbIndex = XAssetBundleManager::InvalidId;
  }
}

Ref<Object> ResSlot::Load(std::string_view resName, const Type& type) {
  Clear();
  int abIndex = XAssetBundleManager::InvalidId;
  // Stores whatever handle LoadAsset wrote, also when the asset is null or the call throws.
  const ScopeExit hold([&] { Set(abIndex); });
  return XAssetBundleManager::LoadAsset(abIndex, resName, &type);
}

void ResSlot::LoadAsync(std::string_view resName, const Type& type,
                        AsyncLoadAssetFinishCall completed) {
  Clear();
  request = XAssetBundleManager::LoadAssetAsync(resName, std::move(completed), &type);
}

bool ResSlot::Complete(ResSlot* slot, int abIndex, bool isWanted) {
  if (slot) {
    slot->request.reset();
  }
  if (slot && isWanted && abIndex >= 0) {
    slot->Set(abIndex);
    return true;
  }
  XAssetBundleManager::Unload(abIndex);
  return false;
}

}  // namespace gannet
