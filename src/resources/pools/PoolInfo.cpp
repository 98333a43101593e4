/*
 * Hands out instances cloned from a template and takes them back for reuse. The valid flag of an
 * instance means that it is free: Get clears it and Recycle sets it, while useCount follows the
 * number in use. Update ages the free instances as long as any is in use, and otherwise runs down
 * the life of the pool itself, whose expiry the manager answers with Clear. Scripts that run
 * during these steps may call back into the pool, which decides much of the order below.
 */
#include "resources/pools/PoolInfo.h"

#include "platform/base/Console.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/pools/XResManager.h"

namespace gannet {

PoolInfo::PoolInfo(XResManager& manager, std::string_view name, GameObject& srcObject, int abIndex)
    : manager(manager), name(name), srcObject(&srcObject), abIndex(abIndex) {
  RefreshLife();
}

void PoolInfo::RefreshLife() {
  // A negative maxlife means that none was set. POOLLIFE is copied then, so a later change of that
  // setting does not reach this pool.
  if (maxlife < 0) {
    maxlife = XResManager::POOLLIFE;
  }
  life = maxlife;
}

void PoolInfo::Fill(int initCount, bool use) {
  for (int i = 0; i < std::min(initCount, MAX_INIT_COUNT); ++i) {
    if (const Ref<XResObject> node = CreateNode(use)) {
      instanceList.push_back(node);
    }
  }
}

Ref<XResObject> PoolInfo::FindFree() const {
  // Destroyed instances stay in the list until the next ageing pass, hence the test before the
  // flag is read.
  const auto isFree = [](const Ref<XResObject>& node) { return node && node->valid; };
  const auto found = std::ranges::find_if(instanceList, isFree);
  return found != instanceList.end() ? *found : nullptr;
}

Ref<XResObject> PoolInfo::Get(Transform* parent) {
  const Ref<Transform> heldParent = parent;
  const Ref<XResObject> reused = FindFree();
  const Ref<XResObject> taken = reused ? reused : CreateNode(true);
  if (!taken) {
    return nullptr;
  }
  XResObject& node = *taken;
  // Marked before SetParent and OnCreate run, so that a nested Get cannot pick the same instance.
  node.valid = false;
  ++useCount;
  if (reused) {
    node.ResetSortingOrder();
  } else {
    instanceList.push_back(taken);
  }
  try {
    node.SetParent(heldParent, false);
  } catch (...) {
    // The caller gets no instance, so nobody would give it back.
    Recycle(taken);
    throw;
  }
  node.life = node.GetNodeLife();
  node.SetIsUsed(true);
  RefreshLife();
  node.OnCreate();
  // OnCreate may have destroyed the instance.
  if (taken) {
    node.SetVisible(true);
  }
  return taken;
}

Ref<XResObject> PoolInfo::CreateNode(bool use) {
  if (!srcObject && !mIsCleared) {
    ReloadTemplate();
  }
  const Ref<GameObject> object = srcObject ? Instantiate(*srcObject) : nullptr;
  // Cloning can run scripts that clear the pool, so the flag is tested again and the late clone is
  // not left behind.
  if (!object || mIsCleared) {
    Destroy(object);
    return nullptr;
  }
  Ref<XResObject> made = object->GetComponent<XResObject>();
  if (!made) {
    made = object->AddComponent<XResObject>();
    made->Init();
  }
  XResObject& node = *made;
  node.owner = shared_from_this();
  node.valid = true;
  node.life = node.GetNodeLife();
  node.InitSortingOrder();
  node.SetIsUsed(use);
  clearFlag = node.GetClearFlag();
  if (!use) {
    node.SetParent(manager.rootNode, false);
    node.OnRelease();
    node.SetVisible(false);
  }
  return made;
}

void PoolInfo::ReloadTemplate() {
  Console::LogError(name + "丢失!!重新创建poolInfo");
  int handle = XAssetBundleManager::InvalidId;
  const Ref<GameObject> source = XAssetBundleManager::LoadAsset<GameObject>(name, handle);
  SetTemplate(source, handle);
}

void PoolInfo::SetTemplate(GameObject* source, int handle) {
  srcObject = source;
  XAssetBundleManager::Unload(std::exchange(abIndex, handle));
}

void PoolInfo::Recycle(XResObject* node) {
  // Giving back a free instance does nothing, so a double release lowers useCount once.
  if (node == nullptr || node->valid || node->IsDying() || node->GetGameObject().IsDying()) {
    return;
  }
  node->SetParent(manager.rootNode, false);
  node->SetVisible(false);
  node->SetIsUsed(false);
  // Hiding it runs scripts, which may have given it back once more.
  if (!std::exchange(node->valid, true)) {
    --useCount;
  }
}

bool PoolInfo::Update(float dt) {
  if (IsValid()) {
    AgeFreeInstances(dt);
    return false;
  }
  life -= dt;
  return life <= 0;
}

void PoolInfo::AgeFreeInstances(float dt) {
  // Counted anew, since an instance that is destroyed while in use is never given back.
  useCount = 0;
  const size_t dropped = std::erase_if(instanceList, [this, dt](const Ref<XResObject>& node) {
    if (!node) {
      return true;
    }
    if (!node->valid) {
      ++useCount;
      return false;
    }
    // Instances in use do not age, so one that comes back still has the life that Get gave it.
    // With 0.02 left and a dt of 0.03 it reaches -0.01, and is destroyed and dropped in the same
    // pass.
    node->life -= dt;
    if (node->life <= 0) {
      Destroy(&node->GetGameObject());
    }
    return node->life <= 0;
  });
  XResManager::CountGarbage(static_cast<int64_t>(dropped) * XResManager::NODEGARBAGECOUNT);
}

void PoolInfo::Clear() {
  // Erasing the map entry may drop the last other owner, so this reference keeps the pool alive to
  // the end of the method.
  const std::shared_ptr<PoolInfo> self = shared_from_this();
  mIsCleared = true;
  XResManager::CountGarbage(XResManager::POOLGARBAGECOUNT);
  manager.mPools.erase(name);
  // The list is emptied first, so scripts that run during the destruction cannot alter the one
  // being walked.
  for (const Ref<XResObject>& node : std::exchange(instanceList, {})) {
    if (node) {
      Destroy(&node->GetGameObject());
    }
  }
  SetTemplate(nullptr, XAssetBundleManager::InvalidId);
}

}  // namespace gannet
