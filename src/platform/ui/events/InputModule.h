#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class EventSystem;

// Turns the devices' state into events. It sits beside the event system, which drives it.
class InputModule : public Behaviour {
public:
  virtual void Process(EventSystem& system) = 0;

  // Ends every press and hover without a click.
  virtual void CancelPointers() = 0;

  // What lies under a finger, or under the mouse for -1. A module need not tell.
  virtual Ref<GameObject> ObjectUnderPointer(int /*pointerId*/) const { return nullptr; }
};

}  // namespace gannet
