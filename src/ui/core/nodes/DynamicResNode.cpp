/*
 * Takes one asset from its name to the destination. Load shows and notifies before it returns,
 * while LoadAsync ends in OnAsyncLoad. The state records the last kind of load, so a later Load
 * makes results still on their way unwanted.
 */
#include "ui/core/nodes/DynamicResNode.h"

#include "resources/bundles/XAssetBundleManager.h"

namespace gannet {

// A name that the manifest lacks is reported by the load alone, not by the question before it too.
void DynamicResNodeBase::SmartLoad() {
  const bool canLoad =
      XAssetBundleManager::IsAssetExists(resName) && XAssetBundleManager::CheckResCanLoad(resName);
  canLoad ? Load() : LoadAsync();
}

void DynamicResNodeBase::Load() {
  dynamicResState = DynamicResState::Load;
  mSlot.AdoptInherited();
  FindDest();
  if (!CheckRes(resName)) {
    Show(mSlot.Load(std::string(resName), ResType()));
  }
  NotifyLoaded();
}

void DynamicResNodeBase::LoadAsync() {
  dynamicResState = DynamicResState::LoadAsync;
  mSlot.LoadAsync(
      std::string(resName), ResType(),
      [node = Ref(this)](Ref<Object> obj, int abIndex) { OnAsyncLoad(node, obj, abIndex); });
}

void DynamicResNodeBase::UnLoad() {
  Clear();
  DropLoadedCall();
  FindDest();
  Show(nullptr);
}

void DynamicResNodeBase::Start() {
  if (dynamicResState == DynamicResState::Inited) {
    // Adopted first, so that a copy which inherited a handle does not load again.
    mSlot.AdoptInherited();
    if (!HasHandle() && !resName.empty()) {
      SmartLoad();
    }
  }
}

void DynamicResNodeBase::OnAsyncLoad(DynamicResNodeBase* node, Object* obj, int abIndex) {
  // The name is compared because resName may have changed since the request. Complete hears of
  // unwanted results too, since each brings a bundle index.
  const bool isWanted = node && node->FindDest() && HasName(obj, node->resName) &&
                        node->dynamicResState == DynamicResState::LoadAsync;
  if (ResSlot::Complete(node ? &node->mSlot : nullptr, abIndex, isWanted)) {
    node->Show(obj);
    node->NotifyLoaded();
  }
}

}  // namespace gannet
