#pragma once

#include "platform/assets/AssetBundle.h"
#include "resources/bundles/XAssetRequest.h"

namespace gannet {

class XDownload;

using AsyncCreateFinishCall = Callback<void(int index)>;

// One registered bundle file: its references, its open bundle and the work that waits for it. The
// bundle table shares it with pending requests. Lua can change the public fields at any time, so
// the lists may hold nulls.
class XAssetBundleInfo : public Bindable {
public:
  using List = std::vector<std::shared_ptr<XAssetBundleInfo>>;

  // The count of a bundle that never expires.
  static constexpr int PINNED = 99999999;

  XAssetBundleInfo();
  XAssetBundleInfo(const XAssetBundleInfo&) = delete;
  XAssetBundleInfo& operator=(const XAssetBundleInfo&) = delete;
  ~XAssetBundleInfo() override;

  // Entries that need each other hold each other through `depends`, and a script may make any
  // entry hold itself. When the application ends, every entry drops its list so that all go.
  static void ReleaseAll();

  // The first reference and the last release spread to `depends`, except to `src`.
  void AddReference();
  void AddReference(const XAssetBundleInfo* src);
  void Release(bool immediate);
  void Release(float customLife);
  void Release(const XAssetBundleInfo* src);
  void Release(const XAssetBundleInfo* src, float customLife);

  // Its bundle is open; and so are those of all its dependencies.
  bool IsValid() const { return ab != nullptr; }
  bool CanLoad() const { return CanLoadProgress_Cur() == CanLoadProgress_Total(); }
  int CanLoadProgress_Cur() const;
  int CanLoadProgress_Total() const;
  float CanLoadProgress() const;

  // Of its own file.
  float GetProgress() const;

  // Both open the file and, unless told not to, its dependencies. Only the second downloads.
  void CreateFromFile(bool dnot_create_depends);
  void CreateFromFileAsync(bool dnot_create_depends);

  // Ends an asynchronous open by opening the file.
  void Run();
  void OnFileDownloadOK(int code, std::string_view error, std::string_view savedFileName);
  void OnAssetBundleCreateRequestCompleted(AssetBundleCreateRequest& operation);

  // Serves the queued work, and tells whether there is none.
  void Do();
  bool IsDone() const;

  // Counts the life of an unreferenced bundle down, and clears it at the end.
  void Age(float dtTime);
  bool IsUnused() const;

  // Unloads the open bundle with its objects and drops `depends`.
  void Clear();
  void Unload(bool unloadRes);

  // Each gives nothing while the bundle is not open.
  Ref<Object> LoadAsset(std::string_view resName, const Type* t = nullptr);
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view resName,
                                                     const Type* t = nullptr);
  std::optional<std::vector<Ref<Object>>> LoadAllAssets(const Type* t = nullptr);
  std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(const Type* t = nullptr);

  template <class T>
  Ref<T> LoadAsset(std::string_view resName) {
    return LoadAsset(resName, &TypeOf<T>()).template As<T>();
  }
  template <class T>
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view resName) {
    return LoadAssetAsync(resName, &TypeOf<T>());
  }

  // Registers the dependencies when `depends` is missing.
  void EnsureDepends();

  std::string fileName;
  int index = 0;
  int refCount = 0;
  float life = 0;
  Ref<AssetBundle> ab;

  // The direct and the indirect ones.
  std::shared_ptr<List> depends;

  std::vector<AsyncCreateFinishCall> asyncCreateCalls;
  std::vector<LuaFunction> asyncCreateCallsForLua;
  std::vector<std::shared_ptr<XAssetBundleLoadAssetInfo>> asyncLoadTask;

private:
  List CopyDepends();
  bool CountUp();
  bool CountDown(float customLife);
  void Open();
  void StartDownload();
  bool IsDownloaded() const;  // the registry resolves the file to the download folder

  std::shared_ptr<XDownload> download;
  bool isLoading = false;
};

}  // namespace gannet
