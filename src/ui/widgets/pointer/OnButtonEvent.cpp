/*
 * Passes pointer events on to `ui`, together with the object they happened on. The small handler
 * classes differ in the `EventDelegateBase` operation they hand to `Forward`, which drops the
 * event when there is no `ui`. `OnButtonPress` instead starts a coroutine that repeats its call
 * until it is stopped.
 */
#include "ui/widgets/pointer/OnButtonEvent.h"

#include "ui/core/panels/XUI.h"

namespace gannet {

void OnButtonEvent::Forward(void (EventDelegateBase::*operation)(BaseEventData*, GameObject*),
                            PointerEventData& event) {
  if (ui) {
    (*ui.*operation)(&event, &GetGameObject());
  }
}

void OnButtonDownAndUp::OnPointerDown(PointerEventData& event) {
  Forward(&EventDelegateBase::EventTriggerPressDownCall, event);
}

void OnButtonDownAndUp::OnPointerUp(PointerEventData& event) {
  Forward(&EventDelegateBase::EventTriggerPressUpCall, event);
}

void OnButtonDrag::OnBeginDrag(PointerEventData& event) {
  Forward(&EventDelegateBase::EventTriggerBeginDragCall, event);
}

void OnButtonDrag::OnDrag(PointerEventData& event) {
  Forward(&EventDelegateBase::EventTriggerDragCall, event);
}

void OnButtonDrag::OnEndDrag(PointerEventData& event) {
  Forward(&EventDelegateBase::EventTriggerEndDragCall, event);
}

void OnButtonEnterAndExit::OnPointerEnter(PointerEventData& event) {
  Forward(&EventDelegateBase::EventTriggerPointerEnterCall, event);
}

void OnButtonEnterAndExit::OnPointerExit(PointerEventData& event) {
  Forward(&EventDelegateBase::EventTriggerPointerExitCall, event);
}

void OnButtonPress::OnPointerDown(PointerEventData& /*event*/) {
  // Ends the loop of an earlier press, which would otherwise run beside the new one.
  mRepeat.Stop();
  mRepeat = StartCoroutine(RepeatPress());
}

Task OnButtonPress::RepeatPress() {
  // The first call comes after both waits: with a delay of 0.5 and an interval of 0.1 it comes at
  // 0.6 seconds, the next at 0.7.
  co_await Seconds{delay};
  while (true) {
    co_await Seconds{interval};
    if (ui) {
      ui->EventTriggerPressCall(&GetGameObject());
    }
  }
}

}  // namespace gannet
