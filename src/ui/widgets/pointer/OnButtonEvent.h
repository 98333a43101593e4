#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/events/EventHandlers.h"

namespace gannet {

class EventDelegateBase;
class XUI;

// Forwards the pointer events of its object to the Lua functions of a panel; nothing without one.
// Each subclass takes only its own kinds of event, so that the others still reach the ancestors.
class OnButtonEvent : public Behaviour {
public:
  Ref<XUI> ui;

protected:
  void Forward(void (EventDelegateBase::*operation)(BaseEventData*, GameObject*),
               PointerEventData& event);
};

class OnButtonDownAndUp : public OnButtonEvent,
                          public IPointerDownHandler,
                          public IPointerUpHandler {
public:
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
};

class OnButtonDrag : public OnButtonEvent,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
};

class OnButtonEnterAndExit : public OnButtonEvent,
                             public IPointerEnterHandler,
                             public IPointerExitHandler {
public:
  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
};

// Calls "OnPress_" again and again while it is held, first after `delay` + `interval`.
class OnButtonPress : public OnButtonEvent,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerExitHandler {
public:
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& /*event*/) override { mRepeat.Stop(); }
  void OnPointerExit(PointerEventData& /*event*/) override { mRepeat.Stop(); }

  float delay = 0.5f;
  float interval = 0.1f;

protected:
  // A disabled handler would never hear of the release.
  void OnDisable() override { mRepeat.Stop(); }

private:
  Task RepeatPress();

  Task mRepeat;
};

// Keeps clicks and exits from the ancestors, and does nothing with them.
class WXInputFieldAdapter : public Behaviour,
                            public IPointerClickHandler,
                            public IPointerExitHandler {
public:
  void OnPointerClick(PointerEventData& /*event*/) override {}
  void OnPointerExit(PointerEventData& /*event*/) override {}
};

}  // namespace gannet
