#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace gannet {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// A key that went down or repeated, or text that was typed.
struct KeyEvent {
  std::string key;
  std::string text;

  // Held at that moment, which need not last to the frame's start.
  bool shift = false;
  bool control = false;
};

// Touches, mouse and keys as they stand in this frame. Positions are screen pixels from the bottom
// left. The first finger also drives the mouse. Keys go by name: "A", "1", "F1", "Escape" (also the
// phone's back key), "Return", "Tab", "Space", "Backspace", "Delete", "Left", "Right", "Up",
// "Down", "Home", "End", "Shift", "Control", "Alt", "`".
class Input {
public:
  static constexpr int MOUSE_BUTTONS = 3;

  // When off, only the first finger counts.
  static bool multiTouchEnabled;

  static Vector2 MousePosition();
  static Vector2 MouseScrollDelta();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  static Touch GetTouch(int index);

  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);

  // This frame's typing, in order.
  static std::span<const KeyEvent> KeyEvents();

  // For the window and for test scripts. Events take effect at the start of the next frame; a
  // press and its release never fall into the same one.
  static void QueueMouseMove(Vector2 position);
  static void QueueMouseButton(int button, bool down);
  static void QueueScroll(Vector2 delta);
  static void QueueTouch(int fingerId, Vector2 position, TouchPhase phase);
  static void QueueKey(std::string_view key, bool down);
  static void QueueText(std::string_view text);

  static void BeginFrame();
};

}  // namespace gannet
