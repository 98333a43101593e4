#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/events/EventHandlers.h"

namespace gannet {

// Hands a click, press, release or drag on to what lies behind its object under the pointer.
class UIEventPass : public Behaviour,
                    public IPointerClickHandler,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IDragHandler {
public:
  void OnPointerClick(PointerEventData& event) override {
    Pass(EventTriggerType::PointerClick, event);
  }
  void OnPointerDown(PointerEventData& event) override {
    Pass(EventTriggerType::PointerDown, event);
  }
  void OnPointerUp(PointerEventData& event) override { Pass(EventTriggerType::PointerUp, event); }
  void OnDrag(PointerEventData& event) override { Pass(EventTriggerType::Drag, event); }

  bool nextOnly = true;  // else to everything behind

private:
  void Pass(EventTriggerType type, PointerEventData& event);
};

}  // namespace gannet
