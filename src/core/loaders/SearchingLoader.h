#pragma once

#include "core/loaders/XScriptsLoaderBase.h"

namespace gannet {

class AssetBundleManifest;

// Looks for a script under each search path, from the last to the first: on disk, and then in the
// path's bundle. The bundles are open from `Init` to `Clear`.
class SearchingLoader : public XScriptsLoaderBase {
public:
  struct SearchingBundle : std::enable_shared_from_this<SearchingBundle> {
    explicit SearchingBundle(std::string_view bundleName);

    // One that does not open is logged and stays closed.
    void Reload();
    Task ReloadAsync();
    void Unload();

    std::string bundle_name;
    std::string bundle_short_name;
    Ref<AssetBundle> bundle;
    bool isOpening = false;
  };

  // The hashes of the script bundles, on the asynchronous path.
  static Ref<AssetBundleManifest> abManifest;

  explicit SearchingLoader(std::vector<std::string> paths = {}) : searchingPath(std::move(paths)) {}

  static Task LoadScriptsBundleAsync(std::shared_ptr<SearchingBundle> sbundle,
                                     Ref<AssetBundleManifest> manifest);

  void Init() override;
  Task InitAsync(std::string abManifestName) override;
  bool Reload() override;
  void Clear() override;
  std::optional<std::string> SearchingLuaInDisk(std::string_view fileName) override;
  std::optional<std::string> SearchingLuaInAssetBundle(std::string_view fileName) override;

  // The share of bundles that are open. It is done once none is on its way, open or not.
  float InitProgress() const override;
  bool IsInitDone() const override;

  // A bundle at the head is searched last.
  virtual bool addSearchingBundle(std::string_view bundleName, bool head);
  virtual Task addSearchingBundleAsync(std::string bundleName, bool head);
  virtual bool addSearchingPath(std::string_view path);

protected:
  std::vector<std::string> searchingPath;
  std::vector<std::shared_ptr<SearchingBundle>> mSearchingBundles;

private:
  std::shared_ptr<SearchingBundle> Insert(std::string_view bundleName, bool head);
};

}  // namespace gannet
