#pragma once

#include "core/objects/XObject.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/scene/Task.h"
#include "platform/scene/Transform.h"
#include "resources/bundles/XAssetBundleInfo.h"
#include "resources/bundles/XAssetBundleManifest.h"

namespace gannet {

// The bundle table: it registers bundle files under handles that are never reused, opens them with
// their dependencies, counts references and unloads what nobody has held for its life. A handle
// from a load carries one reference, which its holder gives back with `Unload`. A null type takes
// any asset. Main thread only.
class XAssetBundleManager : public XSingletion<XAssetBundleManager> {
public:
  using AsyncCreateFinishCall = gannet::AsyncCreateFinishCall;
  using AsyncLoadAssetFinishCall = gannet::AsyncLoadAssetFinishCall;
  using Info = std::shared_ptr<XAssetBundleInfo>;
  using Request = std::shared_ptr<XAssetRequest>;
  using FileNames = std::vector<std::string>;

  static constexpr const char* CLASS_NAME = "XAssetBundleManager";
  static constexpr int InvalidId = -1;
  static constexpr int ARRAY_INCREASE_LENGTH = 1024;
  static constexpr std::string_view MANIFEST_NAME = "assetsinfo";

  // It runs down by one frame's time in every fifth frame, so 20 lasts about 100 seconds.
  static inline float ASSETBUNDLELIFE = 20;

  // Look-ups, which take no reference and open nothing.
  static int NameToIndex(std::string_view fileName);
  static int AssetNameToIndex(std::string_view resName);
  static std::optional<std::string> IndexToName(int abIndex);
  static Info GetInfo(int index);
  static const XAssetBundleInfo::List& GetInfos() { return Instance().loadedAssetBundles; }
  static Ref<AssetBundle> GetAssetBundle(int index);
  static std::optional<std::string> GetAssetFileName(std::string_view resName);
  static bool IsAssetExists(std::string_view resName);
  static bool CheckAssetExists(std::string_view resName) { return IsAssetExists(resName); }
  static bool CheckResCanLoad(std::string_view resName);
  static bool CheckEditorLoad() { return false; }
  static std::optional<FileNames> GetAllDependencies(std::string_view fileName);
  static std::optional<FileNames> GetDirectDependencies(std::string_view fileName);

  // The file and those of its dependencies that the file registry does not list, depth first.
  static FileNames GetNotExistsList(std::string_view fileName);
  static FileNames GetNotExistsFileListByResName(std::string_view resName);

  // Synchronous loads, which download nothing. A form without `abIndex` keeps its bundle for good.
  static int Load(std::string_view fileName);
  static void LoadInfo(std::string_view fileName, int& index, Ref<AssetBundle>& ab);
  static Ref<Object> LoadAsset(int& abIndex, std::string_view resName, const Type* t = nullptr);
  static Ref<Object> LoadAsset(std::string_view resName, const Type* t = nullptr);
  static std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view resName,
                                                            const Type* t = nullptr);

  template <class T>
  static Ref<T> LoadAsset(std::string_view resName, int& abIndex) {
    return LoadAsset(abIndex, resName, &TypeOf<T>()).template As<T>();
  }
  template <class T>
  static Ref<T> LoadAsset(std::string_view resName) {
    return LoadAsset(resName, &TypeOf<T>()).template As<T>();
  }

  // The copy holds the reference until it is destroyed.
  static Ref<GameObject> Instantiate(std::string_view resName, Transform* parent = nullptr,
                                     bool instantiateInWorldSpace = false);
  static Ref<GameObject> Instantiate(std::string_view resName, Vector3 position,
                                     Quaternion rotation, Transform* parent = nullptr);

  // Opens a file outside the table, for the caller to own. A downloaded copy that does not open
  // gives way to the shipped one.
  static Ref<AssetBundle> CreateFromFile(std::string_view fileName);

  // Loads from a bundle that is open already, without a reference.
  static Ref<Object> LoadAssetByHandle(int index, std::string_view resName,
                                       const Type* t = nullptr);
  static std::shared_ptr<AssetBundleRequest> LoadAssetAsync(int index, std::string_view resName,
                                                            const Type* t = nullptr);
  static std::optional<std::vector<Ref<Object>>> LoadAllAssets(int index, const Type* t = nullptr);
  static std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(int index, const Type* t = nullptr);

  // Asynchronous loads, which download missing files and call back in a later update. For an empty
  // file name or an unknown resource they give `InvalidId` or `XAssetRequest::Invalid`, and no
  // callback comes.
  static int LoadAsync(std::string_view fileName, AsyncCreateFinishCall completed);
  static int LoadAsync(std::string_view fileName, LuaFunction completed);
  static Request LoadAssetAsync(std::string_view resName, AsyncLoadAssetFinishCall completed,
                                const Type* t = nullptr);
  static Request LoadAssetAsync(std::string_view resName, LuaFunction completed,
                                const Type* t = nullptr);
  static void InstantiateAsync(std::string_view resName, LuaFunction call);
  static int AsyncProgress_Cur(int abIndex);
  static int AsyncProgress_Total(int abIndex);
  static float AsyncProgress(int abIndex, bool deps = true);

  static void Unload(int index) { Unload(index, ASSETBUNDLELIFE); }
  static void Unload(int index, float customLife);
  static void Unload(std::string_view fileName) { Unload(NameToIndex(fileName)); }
  static void UnloadByAsset(std::string_view resName) { Unload(AssetNameToIndex(resName)); }
  static void UnloadUnusedBundles();

  // Forgets every entry and reads the manifests again. Objects already loaded stay.
  static void Reset();

  // Writes "usedABList.txt".
  static void ExportLoadedAssetBundles();

  // The asynchronous start: the manifests by web request, then the preload lists, whose bundles
  // are pinned.
  static Task InitAsync(std::string abManifestName);
  static bool IsInitDone() { return Instance()._IsInitDone(); }
  static float InitProgress() { return Instance()._InitProgress(); }
  static Task BackgroundPreloadAB(FileNames abList);
  static float GetBackgroundPreloadProgress() { return backgroundPreloadProgress; }

  void OnInstanceCreated();
  void OnUpdate(float dtTime, float unscaleDtTime) override;

  bool _IsInitDone() const { return isInited; }
  float _InitProgress() const;

  // The file's entry, which is made when it is new.
  Info _CreateAssetBundleInfo(std::string_view fileName);

  bool isInited = false;

  // Each is null when its bundle did not open.
  std::shared_ptr<XAssetBundleManifest> manifest;
  Ref<AssetBundleManifest> abManifest;

private:
  static inline float backgroundPreloadProgress = 1;

  static Info OpenBundleOf(std::string_view resName);
  static void Pin(int index);

  void _Init();
  void _Clear(bool unload);
  void ApplyOverlays();
  Ref<AssetBundle> _CreateFromFile(std::string_view fileName) const;
  Info _CreateInfoFromFile(std::string_view fileName);
  void ExpireBundles(float dtTime);

  Info _CreateInfoFromFileAsync(std::string_view fileName);
  Request _LoadAssetAsync(std::string_view resName, AsyncLoadAssetFinishCall completed,
                          LuaFunction completed_lua, const Type* t);
  void ServeLoadingList();

  std::shared_ptr<AssetBundleCreateRequest> _CreateFromWebAsync(std::string_view fileName,
                                                                bool needHash) const;
  Task RequestManifests(std::string abManifestName);
  Task InitPerload();
  void PreLoadAB(const std::vector<std::string_view>& resNameList);
  static Task InitBackgroundPerload();

  XAssetBundleInfo::List loading_bundle_info;
  XAssetBundleInfo::List loadedAssetBundles = XAssetBundleInfo::List(ARRAY_INCREASE_LENGTH);
  OrderedMap<std::string, Info> loadedAssetBundlesMap;
  int _AssetBundleIndex = 0;
  int preLoadCount = 0;
  int all_preLoadCount = 0;
};

}  // namespace gannet
