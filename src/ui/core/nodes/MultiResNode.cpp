/*
 * Loads a list of assets in which a name and its slot share an index, under the root controller
 * that Start finds. Before that, Load and LoadAsync only record which kind was asked, and
 * Synchronize repeats it once the controller is known. An inactive node likewise puts its load off
 * until it is enabled. Asynchronous results arrive one by one in OnAsyncLoad, each with its index.
 */
#include "ui/core/nodes/MultiResNode.h"

#include "platform/base/Console.h"

namespace gannet {

void MultiResNodeBase::Synchronize() {
  if (!contrllor) {
    return;
  }
  if (dynamicResState == DynamicResState::Inited) {
    dynamicResState = contrllor->GetDynamicResState();
  }
  // A state still at Inited, because the controller has none to give either, leads to the
  // synchronous Load.
  if (dynamicResState == DynamicResState::LoadAsync) {
    LoadAsync();
  } else if (dynamicResState != DynamicResState::Unload) {
    Load();
  }
}

void MultiResNodeBase::Load() {
  if (!BeginLoad(DynamicResState::Load)) {
    return;
  }
  // Showing and notifying can run outside code that changes the names or destroys the node, so
  // both are asked before each slot, and the name is copied.
  for (int index = 0; HasSlot(index) && !IsDestroyed(); ++index) {
    const std::string name = multi_resName[index];
    if (!multi_abIndex[index].HasHandle() || !CheckRes(name, index)) {
      Show(multi_abIndex[index].Load(name, ResType()), index);
    }
    NotifyLoaded(index);
  }
}

void MultiResNodeBase::LoadAsync() {
  if (contrllor) {
    Clear();
  }
  if (!BeginLoad(DynamicResState::LoadAsync)) {
    return;
  }
  for (int index = 0; HasSlot(index); ++index) {
    multi_abIndex[index].LoadAsync(multi_resName[index], ResType(),
                                   [node = Ref(this), index](Ref<Object> obj, int abIndex) {
                                     OnAsyncLoad(node, index, obj, abIndex);
                                   });
  }
}

void MultiResNodeBase::UnLoad() {
  if (!contrllor) {
    return;
  }
  Clear();
  DropLoadedCall();
  for (int index = 0; InRange(multi_resName, index); ++index) {
    Show(nullptr, index);
  }
}

void MultiResNodeBase::Clear() {
  for (ResSlot& slot : multi_abIndex) {
    slot.Clear();
  }
}

void MultiResNodeBase::Clear(int index) {
  if (InRange(multi_abIndex, index)) {
    multi_abIndex[index].Clear();
  }
}

void MultiResNodeBase::Set(int abIndex, int index) {
  if (InRange(multi_abIndex, index)) {
    multi_abIndex[index].Set(abIndex);
  }
}

void MultiResNodeBase::OnEnable() {
  // The flag is cleared first, because the load started here may set it again.
  if (std::exchange(enableSynchronize, false)) {
    Synchronize();
  }
}

void MultiResNodeBase::Start() {
  const Ref<DynamicResContrllor> nearest = GetComponentInParent<DynamicResContrllor>();
  if (!nearest) {
    Console::LogError("Start -> DynamicResNode父节点没有DynamicResContrllor, 他可能无法被加载!!");
    return;
  }
  contrllor = &nearest->GetRoot();
  contrllor->AddNode(*this);
  Synchronize();
}

void MultiResNodeBase::OnDestroy() {
  Clear();
  if (contrllor) {
    contrllor->RemoveNode(*this);
  }
}

bool MultiResNodeBase::CheckDest() {
  // Any change in the number of names releases all slots. Going from 3 names to 2 clears three
  // slots and keeps them in the deque, but HasSlot then refuses index 2.
  if (std::exchange(mSlotsInUse, multi_resName.size()) != multi_resName.size()) {
    Clear();
  }
  while (multi_abIndex.size() < mSlotsInUse) {
    multi_abIndex.emplace_back();
  }
  return FindDest();
}

bool MultiResNodeBase::BeginLoad(DynamicResState state) {
  dynamicResState = state;
  if (!contrllor) {
    return false;
  }
  // An inactive node still gets its slots here, but the load itself waits for OnEnable.
  enableSynchronize = !IsActiveAndEnabled();
  CheckDest();
  return !enableSynchronize;
}

bool MultiResNodeBase::HasSlot(int index) const {
  return InRange(multi_resName, index) && InRange(multi_abIndex, index);
}

void MultiResNodeBase::OnAsyncLoad(MultiResNodeBase* node, int index, Object* obj, int abIndex) {
  ResSlot* slot =
      node && InRange(node->multi_abIndex, index) ? &node->multi_abIndex[index] : nullptr;
  // The list may have been replaced since the request, so the index must still exist and its name
  // must still match the asset.
  const bool isWanted = slot && node->HasSlot(index) && node->FindDest() &&
                        HasName(obj, node->multi_resName[index]) &&
                        node->dynamicResState == DynamicResState::LoadAsync;
  if (ResSlot::Complete(slot, abIndex, isWanted)) {
    node->Show(obj, index);
    node->NotifyLoaded(index);
  }
}

}  // namespace gannet
