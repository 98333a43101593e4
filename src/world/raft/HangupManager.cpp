/*
 * Keeps the lists of crew and interaction objects, ticks them and answers distance queries over
 * the second list. Objects enrol and leave from their own Awake and OnDestroy. Nearest and Gather
 * share a filter function, and each writes the measured distance into the objects it gives, so a
 * later query may overwrite it.
 */
#include "world/raft/HangupManager.h"

#include "platform/base/Console.h"
#include "platform/base/Numbers.h"

namespace gannet {
namespace {

// Matches by identity. Something not in the list changes nothing, and the others keep their order,
// on which ties in Nearest depend.
template <class T>
void RemoveFirst(std::vector<Ref<T>>& list, T& unwanted) {
  const auto found = std::ranges::find(list, Ref<T>(&unwanted).Identity(), &Ref<T>::Identity);
  if (found != list.end()) {
    list.erase(found);
  }
}

}  // namespace

std::shared_ptr<HangupManager> HangupManager::New() {
  auto manager = std::make_shared<HangupManager>();
  manager->OnInstanceCreated();
  return manager;
}

bool HangupManager::IsReach(Vector3 destPos, Vector3 nowPos, Vector3 dir) {
  // Only the sign matters. Heading (1, 0, 0) from x = 2, a destination at x = 1 gives -1 and true,
  // one at x = 3 gives 1 and false.
  const float alignment = Dot(dir, Normalized(destPos - nowPos));
  Console::LogError("angle = " + FormatGeneral(alignment));
  return alignment < 0;
}

void HangupManager::OnLateUpdate(float dtTime, float unscaleDtTime) {
  // Goes by index and asks the size each round, because a tick may add objects and so move the
  // vector's storage.
  for (size_t i = 0; i < interactObjecs.size(); ++i) {
    if (Item* item = interactObjecs[i]) {
      item->OnLateUpdate(dtTime, unscaleDtTime);
    }
  }
  for (size_t i = 0; i < actors.size(); ++i) {
    if (IHangupActor* actor = actors[i]; actor != nullptr && actor->IsActive()) {
      actor->OnLateUpdate(dtTime, unscaleDtTime);
    }
  }
}

void HangupManager::Remove(Item& obj) {
  RemoveFirst(interactObjecs, obj);
}

void HangupManager::Remove(IHangupActor& obj) {
  RemoveFirst(actors, obj);
}

Ref<HangupManager::Item> HangupManager::Nearest(Vector3 center, Filter accepts) const {
  if (!interactAble) {
    return nullptr;
  }
  Item* nearest = nullptr;
  float least = std::numeric_limits<float>::infinity();
  for (Item* item : interactObjecs) {
    if (item == nullptr || !accepts(*item)) {
      continue;
    }
    // With squared distances 9, 4 and 4 the third item wins, as an equal distance replaces the
    // earlier find.
    if (const float distance = SqrMagnitude(item->GetPosition() - center); distance <= least) {
      nearest = item;
      least = distance;
    }
  }
  if (nearest != nullptr) {
    nearest->sortValue = least;
  }
  return nearest;
}

void HangupManager::Gather(Vector3 center, float sqrdistance, Filter accepts,
                           std::vector<Ref<Item>>& outList) const {
  // A script may pass the manager's own list to be filled.
  const size_t count = interactAble ? interactObjecs.size() : 0;
  for (size_t i = 0; i < count; ++i) {
    Item* item = interactObjecs[i];
    if (item == nullptr || !accepts(*item)) {
      continue;
    }
    // The limit is squared as well: a reach of 5 is passed as 25.
    if (const float distance = SqrMagnitude(item->GetPosition() - center);
        distance <= sqrdistance) {
      item->sortValue = distance;
      outList.push_back(item);
    }
  }
}

}  // namespace gannet
