/*
 * Steps the enabled animated behaviours from one shared list. OnEnable adds to it, and AnimateAll
 * removes what has stopped running.
 */
#include "platform/scene/AnimatedBehaviour.h"

#include "platform/base/Console.h"
#include "platform/base/Scope.h"

namespace gannet {
namespace {

using Listed = std::vector<Ref<AnimatedBehaviour>>;

}  // namespace

void AnimatedBehaviour::AnimateAll() {
  Listed& listed = Immortal<Listed>();
  // The count is fixed first, so behaviours that a step enables wait for the next call.
  for (size_t i = 0, count = listed.size(); i < count; ++i) {
    if (AnimatedBehaviour* behaviour = listed[i]; behaviour && behaviour->IsActiveAndEnabled()) {
      LogExceptions([behaviour] { behaviour->Animate(); });
    }
  }
  // Clearing the mark along with the entry lets OnEnable list the behaviour again.
  std::erase_if(listed, [](const Ref<AnimatedBehaviour>& behaviour) {
    return !behaviour || !(behaviour->mIsListed = behaviour->IsActiveAndEnabled());
  });
}

void AnimatedBehaviour::OnEnable() {
  if (!std::exchange(mIsListed, true)) {
    Immortal<Listed>().emplace_back(this);
  }
}

}  // namespace gannet
