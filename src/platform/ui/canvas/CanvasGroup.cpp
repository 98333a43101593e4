/*
 * Combines the settings of nested groups by climbing from one to the next through Outer, which
 * ends at a group that ignores its parents.
 */
#include "platform/ui/canvas/CanvasGroup.h"

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/TreeSearch.h"

namespace gannet {

CanvasGroup* CanvasGroup::Above(const Transform* transform) {
  return FindAbove<CanvasGroup>(transform, IsRunning);
}

bool CanvasGroup::AllowsInteraction(const Transform& transform) {
  for (const CanvasGroup* group = Above(&transform); group != nullptr; group = group->Outer()) {
    if (!group->mInteractable) {
      return false;
    }
  }
  return true;
}

// An alpha of 0.5 inside a group of 0.5 gives 0.25.
float CanvasGroup::InheritedAlpha() const {
  const CanvasGroup* outer = Outer();
  return outer != nullptr ? mAlpha * outer->InheritedAlpha() : mAlpha;
}

CanvasGroup* CanvasGroup::Outer() const {
  return mIgnoreParentGroups ? nullptr : Above(GetTransform().GetParent());
}

void CanvasGroup::AnnouncePresence() {
  if (GetGameObject().IsActiveInHierarchy() && !GetGameObject().IsDying()) {
    // Batch entries hold the group found while collecting, so they must be collected again.
    Canvas::InvalidateOrderAround(GetTransform());
    Announce();
  }
}

void CanvasGroup::Announce() {
  UIBehaviour::NotifyTree(GetTransform(), &UIBehaviour::OnCanvasGroupChanged);
}

}  // namespace gannet
