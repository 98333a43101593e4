/*
 * Describes the asset classes to the type registry under "Engine." names and binds their methods
 * and properties. RegisterAssetTypes is the entry and hands the bundle classes to DescribeBundles.
 * A request's results are bound as properties whose getters do work, so reading one may finish the
 * load or open the bundle.
 */
#include "platform/assets/Types.h"

#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/AssetBundleRequests.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SceneAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

void DescribeBundles(TypeRegistry& types) {
  types.Class<AssetBundle, Object>("Engine.AssetBundle")
      .Static("LoadFromFile", &AssetBundle::LoadFromFile)
      .Static("LoadFromFileAsync", &AssetBundle::LoadFromFileAsync)
      .Method("Contains", &AssetBundle::Contains)
      .Method("LoadAsset", [](AssetBundle& self, std::string_view name,
                              const Type* type) { return self.LoadAsset(name, type); })
      .Defaults(nullptr)
      .Method("LoadAssetAsync", &AssetBundle::LoadAssetAsync)
      .Defaults(nullptr)
      .Method("LoadAllAssets", &AssetBundle::LoadAllAssets)
      .Defaults(nullptr)
      .Method("LoadAllAssetsAsync", &AssetBundle::LoadAllAssetsAsync)
      .Defaults(nullptr)
      .Method("Unload", &AssetBundle::Unload);
  // Reading either property of a request that is not done finishes it on the spot, so a caller
  // that wants to spread the work has to wait for the request first.
  types.Class<AssetBundleRequest, AsyncOperation>("Engine.AssetBundleRequest")
      .Property("asset", &AssetBundleRequest::GetAsset)
      .Property("allAssets", &AssetBundleRequest::GetAllAssets);
  types.Class<AssetBundleCreateRequest, AsyncOperation>("Engine.AssetBundleCreateRequest")
      .Property("assetBundle", &AssetBundleCreateRequest::GetAssetBundle)
      .Property("error", &AssetBundleCreateRequest::GetError);
  types.Class<AssetBundleManifest, Asset>("Engine.AssetBundleManifest")
      .Method("GetAllDependencies", &AssetBundleManifest::GetAllDependencies)
      .Method("GetDirectDependencies", &AssetBundleManifest::GetDirectDependencies)
      .Method("GetAssetBundleHash", &AssetBundleManifest::GetAssetBundleHash);
}

}  // namespace

void RegisterAssetTypes(TypeRegistry& types) {
  DescribeBundles(types);
  // The two properties differ for a text with a byte-order mark: of the bytes EF BB BF 41, "text"
  // gives "A" and "bytes" all four.
  types.Class<TextAsset, Asset>("Engine.TextAsset")
      .New<std::string>()
      .Property("text", &TextAsset::GetText)
      .Property("bytes", &TextAsset::GetBytes);
  // Binds no member: scenes come from the scene decoder and are fetched by Package::FindScene.
  types.Class<SceneAsset, Asset>("Engine.SceneAsset").Hidden();
  // Load is bound through a lambda, because it also has a template overload and its bare address
  // would be ambiguous.
  types.Statics("Engine.Resources")
      .Static("Load",
              [](std::string_view path, const Type* type) { return Resources::Load(path, type); })
      .Defaults(nullptr)
      .Static("UnloadAsset", &Resources::UnloadAsset)
      .Static("UnloadUnusedAssets", &Resources::UnloadUnusedAssets);
}

}  // namespace gannet
