#include "platform/types/Object.h"

#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/types/Type.h"

namespace gannet {
namespace {

struct Objects {
  std::vector<Object*> live;
  std::vector<Object*> destroyed;
  int lastInstanceId = 0;
};

Objects& All() {
  return Immortal<Objects>();
}

// Freeing this many objects at once leaves whole pages free inside the heap, which the allocator
// keeps for itself unless asked to give them back: a scene that was built or torn down.
constexpr size_t MANY_FREED = 4096;

void ReturnFreePages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// Every slot lives in blocks of its own, apart from the objects: a frame that checks many
// references then finds their slots on a few cache lines, not one line for each. Under the address
// sanitizer a free slot is poisoned, so that a use after its last holder let go is still caught.
class SlotPool {
public:
  ObjectSlot* Take(Object* object) {
    if (mFree.empty()) {
      Grow();
    }
    ObjectSlot* slot = mFree.back();
    mFree.pop_back();
    SetFree(slot, 1, false);
    *slot = {object, 1};
    return slot;
  }

  void Give(ObjectSlot* slot) {
    mFree.push_back(slot);
    SetFree(slot, 1, true);
  }

private:
  static constexpr size_t BLOCK = 1024;

  void Grow() {
    ObjectSlot* block = mBlocks.emplace_back(std::make_unique<ObjectSlot[]>(BLOCK)).get();
    // Taken in the order of their addresses.
    for (size_t i = BLOCK; i-- > 0;) {
      mFree.push_back(&block[i]);
    }
    SetFree(block, BLOCK, true);
  }

  static void SetFree([[maybe_unused]] ObjectSlot* first, [[maybe_unused]] size_t count,
                      [[maybe_unused]] bool isFree) {
#if defined(__SANITIZE_ADDRESS__)
    if (isFree) {
      ASAN_POISON_MEMORY_REGION(first, count * sizeof(ObjectSlot));
    } else {
      ASAN_UNPOISON_MEMORY_REGION(first, count * sizeof(ObjectSlot));
    }
#endif
  }

  std::vector<std::unique_ptr<ObjectSlot[]>> mBlocks;
  std::vector<ObjectSlot*> mFree;
};

SlotPool& Slots() {
  return Immortal<SlotPool>();
}

}  // namespace

const Type& Bindable::GetClass() const {
  return Type::OfInstance(*this);
}

Object::Object()
    : mSlot(Slots().Take(this)),
      mLiveIndex(All().live.size()),
      mInstanceId(++All().lastInstanceId) {
  All().live.push_back(this);
}

Object::~Object() {
  if (!IsDestroyed()) {
    // Only a constructor that threw gets here.
    Retire();
    All().destroyed.pop_back();
  }
  RefBase::Release(mSlot);
}

size_t Object::LiveCount() {
  return All().live.size();
}

void Object::DestroyUnusedAssets() {
  for (Object* object : std::vector(All().live)) {
    if (object->mSlot->holders == 1 && dynamic_cast<Asset*>(object) != nullptr) {
      DestroyImmediate(object);
    }
  }
}

void Object::FreeDestroyed() {
  // A destructor may destroy further objects, so the list can grow meanwhile.
  std::vector<Object*>& destroyed = All().destroyed;
  for (size_t i = 0; i < destroyed.size(); ++i) {
    delete destroyed[i];
  }
  const bool many = destroyed.size() >= MANY_FREED;
  destroyed.clear();
  if (many) {
    destroyed.shrink_to_fit();
    ReturnFreePages();
  }
}

void Object::DestroyAll() {
  for (Object* object : std::vector(All().live)) {
    DestroyImmediate(object);
  }
  FreeDestroyed();
}

void Object::TakePlaceOf(Object& other) {
  std::swap(mSlot, other.mSlot);
  std::swap(mInstanceId, other.mInstanceId);
  mSlot->object = this;
  other.mDying = true;
  other.Retire();
  // A raw pointer to the other may still be made into a Ref before the frame ends.
  RefBase::Release(std::exchange(other.mSlot, RefBase::Hold(mSlot)));
}

void Object::Dismantle() {
  LogExceptions([this] { OnDestroy(); });
}

void Object::Retire() {
  std::vector<Object*>& live = All().live;
  live[mLiveIndex] = live.back();
  live[mLiveIndex]->mLiveIndex = mLiveIndex;
  live.pop_back();
  mSlot->object = nullptr;
  All().destroyed.push_back(this);
}

void DestroyImmediate(Object* object) {
  if (object == nullptr || object->mDying || !object->CanBeDestroyed()) {
    return;
  }
  object->mDying = true;
  LogExceptions([object] { object->Dismantle(); });
  object->Retire();
}

void RefBase::Release(ObjectSlot* slot) {
  if (--slot->holders == 0) {
    Slots().Give(slot);
  }
}

}  // namespace gannet
