/*
 * Wraps a shared AssetArchive in an engine object. A null archive means that the bundle is
 * unloaded, and lookups then answer false, null or an empty list. The asynchronous loads pack the
 * plain ones into a request that runs them later.
 */
#include "platform/assets/AssetBundle.h"

#include "platform/assets/AssetArchive.h"
#include "platform/assets/AssetBundleRequests.h"
#include "platform/base/Files.h"

namespace gannet {

AssetBundle::AssetBundle(std::string_view name, std::shared_ptr<AssetArchive> archive)
    : mArchive(std::move(archive)) {
  SetName(name);
}

// The reason for a failure is lost here. LoadFromMemory lets the exception through, which is where
// AssetBundleCreateRequest gets its error text from.
Ref<AssetBundle> AssetBundle::LoadFromFile(std::string_view path) {
  try {
    return Create<AssetBundle>(files::Name(path), AssetArchive::FromFile(std::string(path)));
  } catch (const Exception&) {
    return nullptr;
  }
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::string_view path) {
  auto request = std::make_shared<AssetBundleCreateRequest>(path);
  request->Send();
  return request;
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::string_view name, std::string bytes) {
  return Create<AssetBundle>(name, AssetArchive::FromBytes(std::move(bytes)));
}

bool AssetBundle::Contains(std::string_view name) const {
  return mArchive && mArchive->Contains(name);
}

Ref<Object> AssetBundle::LoadAsset(std::string_view name, const Type* type) {
  return mArchive ? mArchive->Load(name, type) : nullptr;
}

std::vector<Ref<Object>> AssetBundle::LoadAllAssets(const Type* type) {
  return mArchive ? mArchive->LoadAll(type) : std::vector<Ref<Object>>();
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name,
                                                                const Type* type) {
  // The load runs later, so it owns a copy of the name and checks that the bundle still lives. A
  // missing asset becomes an empty list, not a list with a null in it.
  return AssetBundleRequest::Start([self = Ref<AssetBundle>(this), name = std::string(name), type] {
    const Ref<Object> asset = self ? self->LoadAsset(name, type) : nullptr;
    return asset ? std::vector{asset} : std::vector<Ref<Object>>();
  });
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(const Type* type) {
  return AssetBundleRequest::Start([self = Ref<AssetBundle>(this), type] {
    return self ? self->LoadAllAssets(type) : std::vector<Ref<Object>>();
  });
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  // The archive is taken out before the object is destroyed. When OnDestroy then calls
  // Unload(false), it finds none, so the archive is closed once, with the caller's choice.
  if (const std::shared_ptr<AssetArchive> archive = std::exchange(mArchive, nullptr)) {
    archive->Close(unloadAllLoadedObjects);
  }
  DestroyImmediate(this);
}

// A bundle destroyed without Unload still leaves the list of open archives, but its loaded assets
// stay.
void AssetBundle::OnDestroy() {
  Unload(false);
}

}  // namespace gannet
