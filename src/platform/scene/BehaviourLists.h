#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// The behaviours that each step of the frame has to call, in the order in which they were enabled.
class BehaviourLists {
public:
  static void Enlist(Behaviour& behaviour);

  // Also for those that the start hooks themselves enable.
  static void RunStarts();
  static void RunFixedUpdates() { Run(Behaviour::FIXED_UPDATE, &Behaviour::FixedUpdate); }
  static void RunUpdates() { Run(Behaviour::UPDATE, &Behaviour::Update); }
  static void RunLateUpdates() { Run(Behaviour::LATE_UPDATE, &Behaviour::LateUpdate); }

private:
  static std::vector<Ref<Behaviour>>& List(int beat);
  static void Run(Behaviour::Beat beat, void (Behaviour::*hook)());
  static void DropIdle(Behaviour::Beat beat);
};

}  // namespace gannet
