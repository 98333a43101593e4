#pragma once

#include "platform/ui/events/EventHandlers.h"

namespace gannet {

// Delivers events to the handlers of scene objects.
class ExecuteEvents {
public:
  // Runs the handlers of this one object, which may be null, and tells whether it had any. An
  // exception from one is logged, and the others still run.
  static bool Execute(GameObject* target, EventTriggerType type, BaseEventData& event);

  static bool CanHandle(const GameObject& target, EventTriggerType type);

  // The nearest object at or above `start` that handles the event.
  static Ref<GameObject> FindHandler(GameObject* start, EventTriggerType type);
};

}  // namespace gannet
