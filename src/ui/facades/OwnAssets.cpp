/*
 * Keeps a list of made assets on each element, pruned whenever Add runs.
 */
#include "ui/facades/OwnAssets.h"
#include <algorithm>

namespace gannet {

namespace {

// An object counts as one of its own holders.
bool IsLastReference(const Ref<Asset>& asset) {
  // The asset itself and the list's entry make two, so a third holder keeps it alive.
  return static_cast<const ObjectSlot*>(asset.Identity())->holders == 2;
}

}  // namespace

void OwnAssets::Add(const Component& element, Asset& asset) {
  std::vector<Ref<Asset>>& assets = element.GetGameObject().GetOrAddComponent<OwnAssets>()->mAssets;
  for (const Ref<Asset>& earlier : assets) {
    if (IsLastReference(earlier)) {
      DestroyImmediate(earlier);
    }
  }
  // Clears out the entries destroyed above and those left behind by Destroy, which does not touch
  // the list.
  std::erase_if(assets, &Ref<Asset>::IsStale);
  assets.push_back(&asset);
}

bool OwnAssets::Destroy(const Component& element, Asset* asset) {
  const Ref<OwnAssets> own = element.GetComponent<OwnAssets>();
  if (!own || !asset ||
      std::ranges::find(own->mAssets, asset, &Ref<Asset>::Get) == own->mAssets.end()) {
    return false;
  }
  DestroyImmediate(asset);
  return true;
}

}  // namespace gannet
