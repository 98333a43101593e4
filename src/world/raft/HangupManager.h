#pragma once

#include "core/objects/XObject.h"
#include "world/raft/InteractionObject.h"

namespace gannet {

// Lists the actors and interaction objects of the idle raft scene, ticks them in the registry's
// late pass, and finds objects by distance. The scene owns them all.
class HangupManager final : public XSingletion<HangupManager> {
public:
  using Item = gannet::InteractionObject;

  static constexpr const char* CLASS_NAME = "HangupManager";

  // The registry refuses a second one, which is then never ticked.
  static std::shared_ptr<HangupManager> New();
  // Whether the destination lies behind the heading.
  static bool IsReach(Vector3 destPos, Vector3 nowPos, Vector3 dir);

  void OnInstanceCreated() { Register(CLASS_NAME); }
  void OnLateUpdate(float dtTime, float unscaleDtTime) override;

  void Add(Item& obj) { interactObjecs.push_back(&obj); }
  void Add(IHangupActor& obj) { actors.push_back(&obj); }
  void Remove(Item& obj);
  void Remove(IHangupActor& obj);

  // Every query sets the `sortValue` of what it gives to its squared distance.

  // The nearest interactable T; of equally near ones, the one that was added last.
  template <class T>
  Ref<T> InteractionObject(Vector3 center) const {
    return Nearest(center, IsAvailable<T>).template As<T>();
  }
  // Appends the interactable Ts within reach.
  template <class T>
  void InteractionObject(Vector3 center, float sqrdistance, std::vector<Ref<Item>>& outList) const {
    Gather(center, sqrdistance, IsAvailable<T>, outList);
  }
  // Appends everything within reach.
  void InteractionObject(Vector3 center, float sqrdistance, std::vector<Ref<Item>>& outList) const {
    Gather(
        center, sqrdistance, [](const Item&) { return true; }, outList);
  }

  std::vector<Ref<Item>> interactObjecs;
  std::vector<Ref<IHangupActor>> actors;
  bool interactAble = true;  // without it no query finds anything

private:
  using Filter = bool (*)(const Item&);

  template <class T>
  static bool IsAvailable(const Item& item) {
    return item.interactable && dynamic_cast<const T*>(&item) != nullptr;
  }

  Ref<Item> Nearest(Vector3 center, Filter accepts) const;
  void Gather(Vector3 center, float sqrdistance, Filter accepts,
              std::vector<Ref<Item>>& outList) const;
};

}  // namespace gannet
