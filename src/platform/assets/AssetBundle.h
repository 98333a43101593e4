#pragma once

#include "platform/types/Converter.h"

namespace gannet {

class AssetArchive;
class AssetBundleCreateRequest;
class AssetBundleRequest;

// An open bundle file. Whoever opened it unloads it, which also destroys this object. Its assets
// decode on first use, and find the assets they name in any bundle that is open at that time.
//
// A name is a resource name or the name of the asset's file. A null type takes any asset.
class AssetBundle : public Object {
public:
  AssetBundle(std::string_view name, std::shared_ptr<AssetArchive> archive);

  // Null for a file that is missing or damaged.
  static Ref<AssetBundle> LoadFromFile(std::string_view path);
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::string_view path);

  // Raises when the bytes are no whole bundle.
  static Ref<AssetBundle> LoadFromMemory(std::string_view name, std::string bytes);

  bool Contains(std::string_view name) const;

  // Null when there is no such asset, or when it cannot be decoded, which is logged.
  Ref<Object> LoadAsset(std::string_view name, const Type* type = nullptr);
  std::vector<Ref<Object>> LoadAllAssets(const Type* type = nullptr);

  template <class T>
  Ref<T> LoadAsset(std::string_view name) {
    return LoadAsset(name, &TypeOf<T>()).template As<T>();
  }

  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name,
                                                     const Type* type = nullptr);
  std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(const Type* type = nullptr);

  void Unload(bool unloadAllLoadedObjects);

private:
  void OnDestroy() override;

  std::shared_ptr<AssetArchive> mArchive;
};

}  // namespace gannet
