#pragma once

namespace gannet {

class EventSystem;

// Moves the selection by keyboard.
class Navigation {
public:
  // Selects the next control in hierarchy order that a pointer could reach, and wraps around.
  static void SelectNext(EventSystem& system, bool backwards);
};

}  // namespace gannet
