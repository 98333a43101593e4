#pragma once

#include "platform/assets/AssetBundle.h"

// Bundles that hold only a manifest, and the web requests of the asynchronous start.
namespace gannet {

class AssetBundleManifest;
class XAssetBundleManifest;

// Each reads the manifest and unloads the bundle. No bundle, or none in it, gives null.
std::shared_ptr<XAssetBundleManifest> TakeResourceManifest(const Ref<AssetBundle>& bundle);
Ref<AssetBundleManifest> TakeDependencyManifest(const Ref<AssetBundle>& bundle);

// Sends a request for a file of the registry: for the package's copy under its hashed name, unless
// the hash is empty.
std::shared_ptr<AssetBundleCreateRequest> RequestBundle(std::string_view fileName,
                                                        std::string_view hash = {});

// The two error lines of a request that failed.
void LogFailedRequest(std::string_view headline, std::string_view error);

}  // namespace gannet
