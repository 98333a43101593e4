/*
 * Holds one list of behaviours per beat of the frame. Enlist adds a behaviour where it is not yet
 * listed and not known to ignore the beat. Run first empties the start list, then calls the hook
 * on the running entries and drops the idle ones.
 */
#include "platform/scene/BehaviourLists.h"

#include "platform/base/Console.h"
#include "platform/base/Scope.h"

namespace gannet {

std::vector<Ref<Behaviour>>& BehaviourLists::List(int beat) {
  return Immortal<std::array<std::vector<Ref<Behaviour>>, Behaviour::BEAT_COUNT>>()[beat];
}

void BehaviourLists::Enlist(Behaviour& behaviour) {
  for (int beat = 0; beat < Behaviour::BEAT_COUNT; ++beat) {
    if (!behaviour.mIgnores[beat] && !std::exchange(behaviour.mListed[beat], true)) {
      List(beat).emplace_back(&behaviour);
    }
  }
}

void BehaviourLists::RunStarts() {
  std::vector<Ref<Behaviour>>& list = List(Behaviour::START);
  // The size is read each round, so that behaviours enabled by a Start hook get theirs in this
  // pass.
  for (size_t i = 0; i < list.size(); ++i) {
    if (Behaviour* behaviour = list[i]) {
      behaviour->mListed[Behaviour::START] = false;
      if (behaviour->mRunning) {
        // Marks the behaviour as started, which stops Enlist from listing it for START again and
        // lets Run call its hooks.
        behaviour->Ignore(Behaviour::START);
        LogExceptions([behaviour] { behaviour->Start(); });
      }
    }
  }
  list.clear();
}

void BehaviourLists::Run(Behaviour::Beat beat, void (Behaviour::*hook)()) {
  RunStarts();
  std::vector<Ref<Behaviour>>& list = List(beat);
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Behaviour* behaviour = list[i];
    // A listed behaviour that a hook enables during this pass may not have had Start yet; it waits
    // for the next one.
    if (behaviour != nullptr && behaviour->mRunning && behaviour->mIgnores[Behaviour::START]) {
      LogExceptions([&] { (behaviour->*hook)(); });
    }
  }
  DropIdle(beat);
}

void BehaviourLists::DropIdle(Behaviour::Beat beat) {
  std::erase_if(List(beat), [beat](const Ref<Behaviour>& entry) {
    Behaviour* behaviour = entry;
    if (behaviour == nullptr) {
      return true;
    }
    // A base hook sets mIgnores when first called, so a behaviour without its own leaves the list
    // after one pass. A disabled one leaves too, and Enlist can add it again.
    behaviour->mListed[beat] = behaviour->mRunning && !behaviour->mIgnores[beat];
    return !behaviour->mListed[beat];
  });
}

}  // namespace gannet
