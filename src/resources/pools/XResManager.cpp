// The pools, their ageing and the quality settings.
#include "resources/pools/XResManager.h"

#include "core/events/XEventManager.h"
#include "platform/assets/Resources.h"
#include "platform/base/Console.h"
#include "resources/bundles/XAssetBundleManager.h"

namespace gannet {

void XResManager::OnInstanceCreated() {
  Register();
  const Ref<GameObject> root = Create<GameObject>("resPoolMananager");
  // Without this a scene change would destroy the root together with the instances parked under
  // it.
  DontDestroyOnLoad(*root);
  rootNode = &root->GetTransform();
  rootNode->SetPosition({11111, 0, 0});
  rootNode->SetLocalScale(Vector3(0.001f));
  XEventManager::AddListener(event_DownLoadFileCallBack, {},
                             MethodCallback(this, &XResManager::UpdateInpackageFileState));
}

auto XResManager::FindPool(std::string_view key) const -> Pool {
  const Pool* pool = Find(mPools, key);
  return pool != nullptr ? *pool : nullptr;
}

bool XResManager::_GetResCanLoad(std::string_view name) {
  const std::string fileName = XAssetBundleManager::GetAssetFileName(name).value_or("");
  const std::vector<std::string> missing = XAssetBundleManager::GetNotExistsList(fileName);
  for (const std::string& file : missing) {
    Console::LogError("依赖资源不存在：" + file);
  }
  // A name without a bundle file fails here even though nothing is listed as missing.
  return !fileName.empty() && missing.empty();
}

auto XResManager::LoadPool(std::string_view key, int initCount, bool use) -> Pool {
  int abIndex = XAssetBundleManager::InvalidId;
  const Ref<GameObject> source = LoadAsset<GameObject>(key, abIndex);
  return AdoptTemplate(key, source, abIndex, initCount, use);
}

// The reference goes to the key's pool when that needs it, and else back to the bundle table.
auto XResManager::AdoptTemplate(std::string_view key, GameObject* source, int abIndex,
                                int initCount, bool use) -> Pool {
  // Of two loads of one key that finish in turn, the first creates the pool and hands over its
  // reference; the second finds a template in place, so its own reference is unloaded. A pool that
  // has lost its template takes the new one instead. When the load failed, the result is the pool
  // that the key already has, or null.
  Pool pool = FindPool(key);
  if (source == nullptr || (pool && pool->HasTemplate())) {
    XAssetBundleManager::Unload(abIndex);
  } else if (pool) {
    pool->SetTemplate(source, abIndex);
  } else {
    // Entered before it is filled, because the hooks of an instance may ask for the same key.
    pool = mPools[std::string(key)] = std::make_shared<PoolInfo>(*this, key, *source, abIndex);
    pool->Fill(initCount, use);
  }
  return pool;
}

Ref<XResObject> XResManager::_Get(std::string_view key, Transform* parent, int initCount) {
  if (key.empty()) {
    return nullptr;
  }
  const Ref<Transform> heldParent = parent;
  Pool pool = FindPool(key);
  // An existing pool skips the file check, which would go through the bundle table at every Get.
  if (!pool && !_GetResCanLoad(key)) {
    Console::LogError(fmt::format("获取资源{}失败, 资源文件尚未下载完成", key));
    return nullptr;
  }
  // With a parent given, the instances made in advance are not parked. An initCount of 3 makes
  // three free instances, of which Get takes the first; with 0 the pool starts empty and Get makes
  // the one it returns.
  pool = pool ? pool : LoadPool(key, initCount, parent != nullptr);
  return pool ? pool->Get(heldParent) : nullptr;
}

auto XResManager::_Add(std::string_view key, int initCount) -> Pool {
  // For an existing pool the call only restarts its life; initCount adds no instances to it.
  if (Pool pool = FindPool(key)) {
    pool->RefreshLife();
    return pool;
  }
  return _GetResCanLoad(key) ? LoadPool(key, initCount, false) : nullptr;
}

bool XResManager::Add(std::string_view key, int initCount) {
  return Instance()._Add(key, initCount) != nullptr;
}

bool XResManager::Add(std::string_view key, int initCount, float life) {
  const Pool pool = Instance()._Add(key, initCount);
  if (pool) {
    // Both are set because RefreshLife copies maxlife into life: with life alone, the next Get
    // would bring the old span back.
    pool->life = pool->maxlife = life;
  }
  return pool != nullptr;
}

Ref<Object> XResManager::LoadAsset(int& abIndex, std::string_view resName, const Type* type) {
  return XAssetBundleManager::LoadAsset(abIndex, resName, type);
}

Ref<Object> XResManager::LoadAsset(std::string_view resName, const Type* type) {
  return XAssetBundleManager::LoadAsset(resName, type);
}

void XResManager::_ReleaseInfo(std::string_view name) {
  if (const Pool pool = FindPool(name)) {
    pool->Clear();
  }
}

void XResManager::_DonotClearInfoWhenUnlodUnusedInfo(XResObject& obj) {
  if (obj.owner) {
    obj.owner->clearFlag = true;
  }
}

void XResManager::Clear() {
  XResManager& self = Instance();
  if (const Ref<Transform> root = std::exchange(self.rootNode, nullptr)) {
    Destroy(&root->GetGameObject());
  }
  self.mPools.clear();
}

void XResManager::OnUpdate(float dtTime, float /*unscaleDtTime*/) {
  // Requests are answered before the pools age, so an answer that takes an instance still rescues
  // a pool that would expire in this frame.
  Answer(mAsyncList);
  Answer(mAsyncLoadList);
  AgePools(dtTime);
  _CurrentGarbagTime += dtTime;
}

// One pool at most expires in a frame, which spreads the destruction.
void XResManager::AgePools(float dtTime) {
  for (const auto& [key, pool] : mPools) {
    if (pool->Update(dtTime)) {
      pool->Clear();
      // Clear has erased the entry from mPools, so the walk must not go on. The pools behind it do
      // not age in this frame.
      return;
    }
  }
}

void XResManager::CountGarbage(int64_t count) {
  // The 64-bit parameter widens the sum, so the addition cannot overflow the int counter.
  _CurrentGarbageCount = Truncate(static_cast<double>(_CurrentGarbageCount + count));
}

void XResManager::_GC() {
  // Reaching either limit is enough. With the default settings, 100 expired pools at 10 each make
  // 1000, and the next call collects even if 300 seconds have not passed.
  if (_CurrentGarbagTime < GARBAGETIME && _CurrentGarbageCount < GARBAGECOUNT) {
    return;
  }
  // Reset before the callback, so that a GC call from inside it finds the counters at zero and
  // does not start a second run under the default limits.
  _CurrentGarbagTime = 0;
  _CurrentGarbageCount = 0;
  // The callback comes before the unloading, so assets that it lets go can be collected in the
  // same run.
  sGcCall(++_GC_COUNT);
  Resources::UnloadUnusedAssets();
  XAssetBundleManager::UnloadUnusedBundles();
}

void XResManager::SetQualityLevel(int level) {
  // The new level is stored before the event goes out, so listeners already read it.
  if (std::exchange(_qualityLevel, level) == level) {
    return;
  }
  XEventManager::PostEvent(event_ResQualityChange);
  // A copy is walked, because the calls may change the list of instances.
  for (const Ref<XResObject>& object : std::vector(XResObject::AllObjects())) {
    if (object) {
      // Passes the current setting, not the argument. If a listener of the event raises the level
      // from 1 to 2, the nested call hands out 2, and this outer loop then repeats 2 instead of
      // putting 1 back.
      object->SetParticleQuality(_qualityLevel);
    }
  }
}

void XResManager::SetEffectQuality(int level) {
  // Unlike the quality level, this one is not pushed to the instances; the event is the only
  // notice.
  if (std::exchange(_EffectQuality, level) != level) {
    XEventManager::PostEvent(event_EffcetQualityChange);
  }
}

}  // namespace gannet
