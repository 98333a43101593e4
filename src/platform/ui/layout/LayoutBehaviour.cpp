/*
 * Queues the component's rectangle for layout; switching off skips the active check, which could
 * swallow that last request.
 */
#include "platform/ui/layout/LayoutBehaviour.h"

#include "platform/ui/layout/LayoutRebuilder.h"

namespace gannet {

void LayoutBehaviour::SetLayoutDirty() {
  if (IsActiveAndEnabled()) {
    LayoutRebuilder::MarkLayoutForRebuild(&GetRectTransform());
  }
}

void LayoutBehaviour::OnDisable() {
  LayoutRebuilder::MarkLayoutForRebuild(&GetRectTransform());
}

}  // namespace gannet
