#include "platform/scene/Component.h"

#include "platform/base/Console.h"
#include "platform/scene/Transform.h"

namespace gannet {

void Component::WatchTransform() {
  Placement& placement = *mGameObject->mPlacement;
  placement.watcher = !placement.isWatched || placement.watcher == this ? this : nullptr;
  placement.isWatched = true;
}

void Component::Dismantle() {
  LogExceptions([this] { OnDestroy(); });
  Detach();
}

void Component::Detach() {
  if (Placement& placement = *mGameObject->mPlacement; placement.watcher == this) {
    placement.watcher = nullptr;
  }
  // The components of a dying object can find each other until the last hook has run.
  if (!mGameObject->IsDying()) {
    std::erase(mGameObject->mComponents, this);
  }
}

}  // namespace gannet
