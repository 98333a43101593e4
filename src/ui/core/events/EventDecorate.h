#pragma once

#include "ui/core/events/EventDelegateBase.h"

namespace gannet {

// Sits beside an event trigger, whose listeners its operations are, and passes the events of its
// object on to a panel.
class EventDecorate : public Behaviour {
public:
  // A click also goes to every button under the pointer.
  bool clickPassThrough = false;
  Ref<EventDelegateBase> eventDelegateBase;

  virtual void EventTriggerCall(BaseEventData& data);
  virtual void EventTriggerPressDownCall(BaseEventData& data);
  virtual void EventTriggerPressUpCall(BaseEventData& data);
  virtual void EventTriggerBeginDragCall(BaseEventData& data);
  virtual void EventTriggerDragCall(BaseEventData& data);
  virtual void EventTriggerEndDragCall(BaseEventData& data);
  virtual void EventTriggerSelectCall(BaseEventData& data);
  virtual void EventTriggerDelsectCall(BaseEventData& data);
  virtual void EventTriggerPointerEnterCall(BaseEventData& data);
  virtual void EventTriggerPointerExitCall(BaseEventData& data);

private:
  using Operation = void (EventDelegateBase::*)(BaseEventData*, GameObject*);

  void Forward(Operation operation, BaseEventData& data);
  void PassClickThrough(BaseEventData& data);
};

}  // namespace gannet
