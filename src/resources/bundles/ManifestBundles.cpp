/*
 * Reads the two manifests out of their opened bundles and sends the web requests for bundle files.
 * The two readers differ in how they unload the bundle, because one returns a manifest parsed from
 * text and the other an object that came out of the bundle.
 */
#include "resources/bundles/ManifestBundles.h"

#include "core/XLog.h"
#include "platform/assets/AssetBundleRequests.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Text.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/downloads/XFileManager.h"
#include "resources/web/XWebGLTools.h"

namespace gannet {

std::shared_ptr<XAssetBundleManifest> TakeResourceManifest(const Ref<AssetBundle>& bundle) {
  const Ref<TextAsset> asset =
      bundle ? bundle->LoadAsset<TextAsset>(XAssetBundleManager::MANIFEST_NAME) : nullptr;
  // The text is copied out first, because the unload below destroys the asset along with its
  // bundle.
  const auto text = asset ? std::optional<std::string>(asset->GetText()) : std::nullopt;
  XWebGLTools::XUnload(bundle, true);
  return text ? XAssetBundleManifest::CreateFormString(*text) : nullptr;
}

Ref<AssetBundleManifest> TakeDependencyManifest(const Ref<AssetBundle>& bundle) {
  const Ref<AssetBundleManifest> manifest =
      bundle ? bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::NAME) : nullptr;
  // False keeps the loaded objects alive, and the manifest returned here is one of them.
  XWebGLTools::XUnload(bundle, false);
  return manifest;
}

std::shared_ptr<AssetBundleCreateRequest> RequestBundle(std::string_view fileName,
                                                        std::string_view hash) {
  bool isInPackage = false;
  std::string path = XFileManager::GetFile(fileName, isInPackage);
  // Only the package holds hashed copies: a download is saved under the file's own name.
  if (isInPackage) {
    path = AssetBundleManifest::HashedName(path, hash);
  }
  // The path serves as a web address, which needs forward slashes.
  const auto request = XWebGLTools::GetAssetBundle(Replace(path, "\\", "/"));
  request->Send();
  return request;
}

void LogFailedRequest(std::string_view headline, std::string_view error) {
  XLog::LogError(headline);
  XLog::LogError(fmt::format("AssetBundle load error: {}", error));
}

}  // namespace gannet
