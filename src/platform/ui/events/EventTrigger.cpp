#include "platform/ui/events/EventTrigger.h"

namespace gannet {

void EventTrigger::AddEntry(EventTriggerType type, const Callback<void(BaseEventData&)>& listener) {
  triggers.push_back({type, {}});
  triggers.back().callback.AddListener(listener);
}

// A release, a begin, an end and a deselection only reach the object that took the event that
// leads to them.
bool EventTrigger::Handles(EventTriggerType type) const {
  using enum EventTriggerType;
  return HasEntry(type) || (type == PointerDown && HasEntry(PointerUp)) ||
         (type == Drag && (HasEntry(BeginDrag) || HasEntry(EndDrag))) ||
         (type == Select && HasEntry(Deselect));
}

void EventTrigger::OnEvent(EventTriggerType type, BaseEventData& event) {
  const std::vector<Entry> entries = triggers;
  for (const Entry& entry : entries) {
    if (entry.eventID == type) {
      entry.callback.Invoke(event);
    }
  }
}

bool EventTrigger::HasEntry(EventTriggerType type) const {
  return std::ranges::find(triggers, type, &Entry::eventID) != triggers.end();
}

}  // namespace gannet
