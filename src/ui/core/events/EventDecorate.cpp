/*
 * Relays the trigger events of one object to a panel, adding the object itself so that the panel
 * can tell its controls apart. The entry points share Forward, which takes the panel's operation
 * as a member pointer. Only a click can do more: it goes on to the buttons under the pointer, and
 * the panel then hears what was hit.
 */
#include "ui/core/events/EventDecorate.h"

#include "platform/base/Console.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"

namespace gannet {

void EventDecorate::EventTriggerCall(BaseEventData& data) {
  // The panel's own handler runs before the click is passed on; without a panel the buttons get
  // nothing either.
  if (eventDelegateBase) {
    Forward(&EventDelegateBase::EventTriggerCall, data);
    if (clickPassThrough) {
      PassClickThrough(data);
    }
  }
}

void EventDecorate::EventTriggerPressDownCall(BaseEventData& data) {
  Forward(&EventDelegateBase::EventTriggerPressDownCall, data);
}

void EventDecorate::EventTriggerPressUpCall(BaseEventData& data) {
  Forward(&EventDelegateBase::EventTriggerPressUpCall, data);
}

void EventDecorate::EventTriggerBeginDragCall(BaseEventData& data) {
  Forward(&EventDelegateBase::EventTriggerBeginDragCall, data);
}

void EventDecorate::EventTriggerDragCall(BaseEventData& data) {
  Forward(&EventDelegateBase::EventTriggerDragCall, data);
}

void EventDecorate::EventTriggerEndDragCall(BaseEventData& data) {
  Forward(&EventDelegateBase::EventTriggerEndDragCall, data);
}

void EventDecorate::EventTriggerSelectCall(BaseEventData& data) {
  Forward(&EventDelegateBase::EventTriggerSelectCall, data);
}

void EventDecorate::EventTriggerDelsectCall(BaseEventData& data) {
  Forward(&EventDelegateBase::EventTriggerDeselectCall, data);
}

void EventDecorate::EventTriggerPointerEnterCall(BaseEventData& data) {
  Forward(&EventDelegateBase::EventTriggerPointerEnterCall, data);
}

void EventDecorate::EventTriggerPointerExitCall(BaseEventData& data) {
  Forward(&EventDelegateBase::EventTriggerPointerExitCall, data);
}

// A call through the member pointer is still virtual, so a panel's override is reached; without a
// panel the event is dropped.
void EventDecorate::Forward(Operation operation, BaseEventData& data) {
  if (EventDelegateBase* receiver = eventDelegateBase) {
    (receiver->*operation)(&data, &GetGameObject());
  }
}

void EventDecorate::PassClickThrough(BaseEventData& data) {
  auto* pointer = dynamic_cast<PointerEventData*>(&data);
  if (!pointer) {
    return;
  }
  std::vector<std::string> names;
  for (const RaycastResult& hit : EventSystem::RaycastAll(*pointer)) {
    if (hit.gameObject) {
      // Hits count with or without a Button: two objects, one of them a button, give one click and
      // two names.
      names.push_back(hit.gameObject->GetName());
      if (const Ref<Button> button = hit.gameObject->GetComponent<Button>()) {
        LogExceptions([&] { button->OnPointerClick(*pointer); });
      }
    }
  }
  // Asked again because a clicked button may have closed the panel meanwhile.
  if (eventDelegateBase && !names.empty()) {
    eventDelegateBase->EventTriggerPassThrough(&GetGameObject(), names);
  }
}

}  // namespace gannet
