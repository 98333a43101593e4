#include "ui/widgets/pointer/UIEventPass.h"

#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"

namespace gannet {

void UIEventPass::Pass(EventTriggerType type, PointerEventData& event) {
  // A handler may reorder the objects, so that the event comes back here.
  CheckStackDepth();
  bool isBehind = false;
  for (const RaycastResult& hit : EventSystem::RaycastAll(event)) {
    if (!isBehind) {
      isBehind = hit.gameObject == &GetGameObject();
      continue;
    }
    ExecuteEvents::Execute(hit.gameObject, type, event);
    if (nextOnly) {
      return;
    }
  }
}

}  // namespace gannet
