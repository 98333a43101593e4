#pragma once

#include "core/objects/XObject.h"
#include "platform/base/OrderedMap.h"
#include "resources/pools/PoolInfo.h"
#include "resources/pools/XResRequest.h"

namespace gannet {

// One pool of instances for each template, by resource name. Free instances and unused pools expire
// by scaled time. It also holds the quality settings and runs the resource garbage collection.
// Main thread only.
class XResManager : public XSingletion<XResManager> {
public:
  using PoolInfo = gannet::PoolInfo;
  using ResGCCall = Callback<void(int count)>;
  using AsyncGetFinishCall = XResRequest::AsyncGetFinishCall;
  using AsyncAddFinishCall = XResRequest::AsyncAddFinishCall;
  using AsyncLoadAssetFinishCall = gannet::AsyncLoadAssetFinishCall;
  using Request = std::shared_ptr<XResRequest>;

  static constexpr const char* CLASS_NAME = "XResManager";

  static inline float GARBAGETIME = 300;
  static inline int GARBAGECOUNT = 1000;
  static inline float POOLLIFE = 20;
  static inline float NODELIFE = 3;
  static inline int NODEGARBAGECOUNT = 1;
  static inline int POOLGARBAGECOUNT = 10;

  // The share of particles at each quality level; a level beyond it has them all.
  static inline std::vector<float> EffectParticleCount{0.2f, 0.2f, 0.2f};

  // Null when the template cannot be loaded. `initCount` counts only for a new pool.
  static Ref<XResObject> Get(std::string_view key, Transform* parent = nullptr, int initCount = 0) {
    return Instance()._Get(key, parent, initCount);
  }
  static Ref<XResObject> Get(std::string_view key, int initCount) {
    return Get(key, nullptr, initCount);
  }

  // Makes sure that the pool exists.
  static bool Add(std::string_view key, int initCount = 1);
  static bool Add(std::string_view key, int initCount, float life);

  // Answered in a later frame, after a download if need be. An empty key gives null and no answer.
  static Request GetAsync(std::string_view key, LuaFunction call, int initCount = 1) {
    return Instance()._GetAsync(key, std::move(call), nullptr, initCount);
  }
  static Request GetAsync(std::string_view key, AsyncGetFinishCall call, int initCount = 1) {
    return Instance()._GetAsync(key, nullptr, std::move(call), initCount);
  }

  // It starts no download: with files missing it waits until something else has fetched them.
  static void AddAsync(std::string_view key, LuaFunction call, int initCount = 1) {
    Instance()._AddAsync(key, std::move(call), nullptr, initCount);
  }
  static void AddAsync(std::string_view key, AsyncAddFinishCall call, int initCount = 1) {
    Instance()._AddAsync(key, nullptr, std::move(call), initCount);
  }

  // The bundle table's synchronous loads. A form without `abIndex` keeps its bundle for good.
  static Ref<Object> LoadAsset(int& abIndex, std::string_view resName, const Type* type = nullptr);
  static Ref<Object> LoadAsset(std::string_view resName, const Type* type = nullptr);

  template <class T>
  static Ref<T> LoadAsset(std::string_view resName, int& abIndex) {
    return LoadAsset(abIndex, resName, &TypeOf<T>()).template As<T>();
  }
  template <class T>
  static Ref<T> LoadAsset(std::string_view resName) {
    return LoadAsset(resName, &TypeOf<T>()).template As<T>();
  }

  // A synchronous load in the next frame.
  static void LoadAssetAsync(std::string_view key, const Type* type, LuaFunction call) {
    Instance()._LoadAssetAsync(key, type, std::move(call), nullptr);
  }
  static void LoadAssetAsync(std::string_view key, const Type* type,
                             AsyncLoadAssetFinishCall call) {
    Instance()._LoadAssetAsync(key, type, nullptr, std::move(call));
  }
  static void LoadAssetAsync(std::string_view key, LuaFunction call) {
    LoadAssetAsync(key, &TypeOf<Object>(), std::move(call));
  }
  static void LoadAssetAsync(std::string_view key, AsyncLoadAssetFinishCall call) {
    LoadAssetAsync(key, &TypeOf<Object>(), std::move(call));
  }

  static bool HasRes(std::string_view key) { return Instance().mPools.contains(key); }

  // Whether all its files are at hand. Each missing one is logged.
  static bool GetResCanLoad(std::string_view resName) { return Instance()._GetResCanLoad(resName); }

  // Clears the pool, with the instances in use.
  static void ReleaseInfo(std::string_view resName) { Instance()._ReleaseInfo(resName); }

  // Destroys the pool root with the free instances and forgets the pools, but keeps their bundles.
  static void Clear();

  // Does nothing until enough time has passed or enough garbage has been counted.
  static void GC() { Instance()._GC(); }
  static void SetGCCall(ResGCCall call) { sGcCall = std::move(call); }
  static void UnloadUnusedInfo() {}

  // A change is posted on the event bus, except by `SetOriginalQualityLevel`.
  static int GetQualityLevel() { return _qualityLevel; }
  static void SetQualityLevel(int level);
  static void SetOriginalQualityLevel(int level) { _qualityLevel = level; }
  static int GetEffectQuality() { return _EffectQuality; }
  static void SetEffectQuality(int level);

  // Lua hears (file names, count) when a pool waits for files, and (bundle file) when it has them.
  static void SetDownFileLuaCall(LuaFunction f) { Instance().downFileLuaCall = std::move(f); }
  static void SetFileReadyLuaCall(LuaFunction f) { Instance().fileReadyCall = std::move(f); }

  // The file named by the first value has been downloaded. Always false, so that it goes on
  // listening.
  bool UpdateInpackageFileState(Args p);

  bool _GetResCanLoad(std::string_view name);
  void _ReleaseInfo(std::string_view name);
  void _DonotClearInfoWhenUnlodUnusedInfo(XResObject& obj);

  void OnInstanceCreated();
  void OnUpdate(float dtTime, float unscaleDtTime) override;

  // The free instances hang under it.
  Ref<Transform> rootNode;

private:
  friend class gannet::PoolInfo;
  friend class XResRequest;
  using Pool = std::shared_ptr<PoolInfo>;

  // A bundle file that requests wait for, and the files that it still misses.
  struct assetDependInfo {
    std::string fileName;
    StringSet notExistAssetsLs;
  };

  static void CountGarbage(int64_t count);
  static void Answer(std::vector<Request>& requests);

  Pool FindPool(std::string_view key) const;
  Pool LoadPool(std::string_view key, int initCount, bool use);
  Pool AdoptTemplate(std::string_view key, GameObject* source, int abIndex, int initCount,
                     bool use = false);
  Pool _Add(std::string_view key, int initCount);
  Ref<XResObject> _Get(std::string_view key, Transform* parent, int initCount);
  Request _GetAsync(std::string_view key, LuaFunction luaCall, AsyncGetFinishCall nativeCall,
                    int initCount);
  void _AddAsync(std::string_view key, LuaFunction luaCall, AsyncAddFinishCall nativeCall,
                 int initCount);
  void _LoadAssetAsync(std::string_view key, const Type* type, LuaFunction luaCall,
                       AsyncLoadAssetFinishCall nativeCall);
  void Begin(const Request& request);
  void Park(const Request& request);
  void OnFileReady(const std::string& fileName);
  void AgePools(float dtTime);
  void _GC();

  static inline ResGCCall sGcCall;
  static inline int _CurrentGarbageCount = 0;
  static inline float _CurrentGarbagTime = 0;
  static inline int _qualityLevel = 999;
  static inline int _EffectQuality = 999;

  int _GC_COUNT = 0;
  OrderedMap<std::string, Pool> mPools;
  std::vector<Request> mAsyncList;
  std::vector<Request> mAsyncLoadList;
  std::vector<Request> mAsyncWaitingList;
  std::vector<assetDependInfo> mAwaitedBundles;
  LuaFunction downFileLuaCall;
  LuaFunction fileReadyCall;
};

}  // namespace gannet
