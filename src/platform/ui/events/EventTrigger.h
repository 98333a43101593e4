#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Event.h"
#include "platform/ui/events/EventHandlers.h"

namespace gannet {

// Gives an object's events to listeners. It takes only the kinds that it has entries for, so a
// trigger that listens for clicks does not keep a list above it from being dragged.
class EventTrigger : public Behaviour, public IAnyEventHandler {
public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    Event<BaseEventData&> callback;
  };

  std::vector<Entry> triggers;

  // Appends an entry with this one listener.
  void AddEntry(EventTriggerType type, const Callback<void(BaseEventData&)>& listener);

  bool Handles(EventTriggerType type) const override;
  void OnEvent(EventTriggerType type, BaseEventData& event) override;

private:
  bool HasEntry(EventTriggerType type) const;
};

}  // namespace gannet
