/*
 * Resolves a bundle by index, file name or resource name and leaves its handle with a releaser
 * component on the node, which unloads it when replaced, cleared or destroyed.
 */
#include "resources/bundles/XAssetReleaser.h"

#include "resources/bundles/XAssetBundleManager.h"

namespace gannet {

void XAssetReleaser::AutoRelease(int abIndex, GameObject* node) {
  if (abIndex < 0 || node == nullptr) {
    return;
  }
  // A releaser of another class that is already on the node is used before a new one is added.
  IAssetReleaser* releaser = node->GetComponent<IAssetReleaser>();
  (releaser != nullptr ? releaser : node->AddComponent<XAssetReleaser>().Get())->Set(abIndex);
}

void XAssetReleaser::AutoRelease(std::string_view fileName, GameObject* node) {
  AutoRelease(XAssetBundleManager::NameToIndex(fileName), node);
}

void XAssetReleaser::AutoReleaseByAsset(std::string_view resName, GameObject* node) {
  const Ref<GameObject> held = node;
  const int abIndex = XAssetBundleManager::AssetNameToIndex(resName);
  AutoRelease(abIndex, held);
}

void XAssetReleaser::Set(int index) {
  // The new index is stored before the old one is unloaded. After Set(5), a first Clear unloads 5
  // and a second finds -1 and does nothing.
  if (const int held = std::exchange(abIndex, index); held >= 0) {
    XAssetBundleManager::Unload(held);
  }
}

}  // namespace gannet
