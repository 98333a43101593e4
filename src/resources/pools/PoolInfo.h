#pragma once

#include "resources/pools/XResObject.h"

namespace gannet {

class XResManager;

// The instances of one template. It owns them all, free or in use, and one reference to the
// template's bundle. The manager shares it with its instances.
class PoolInfo : public std::enable_shared_from_this<PoolInfo> {
public:
  // The most instances that a pool makes in advance.
  static constexpr int MAX_INIT_COUNT = 10000;

  PoolInfo(XResManager& manager, std::string_view name, GameObject& srcObject, int abIndex);

  // Makes free instances. With `use` they stay where they appear instead of being parked.
  void Fill(int initCount, bool use);

  // The first free instance or a new one; null when none can be made.
  Ref<XResObject> Get(Transform* parent);
  void Recycle(XResObject* node);

  // Ages the free instances while any is in use, else the pool. True when the pool has expired.
  bool Update(float dt);
  void RefreshLife();

  // Destroys every instance, gives the bundle back and leaves the manager.
  void Clear();

  bool IsValid() const { return useCount > 0; }
  bool HasTemplate() const { return srcObject != nullptr; }

  // Takes the reference over and gives the old one back.
  void SetTemplate(GameObject* source, int handle);

  float life = 0;
  float maxlife = -1;
  bool clearFlag = false;

private:
  Ref<XResObject> FindFree() const;
  Ref<XResObject> CreateNode(bool use);
  void ReloadTemplate();
  void AgeFreeInstances(float dt);

  XResManager& manager;
  std::string name;
  Ref<GameObject> srcObject;
  int abIndex;
  std::vector<Ref<XResObject>> instanceList;
  int useCount = 0;
  bool mIsCleared = false;
};

}  // namespace gannet
