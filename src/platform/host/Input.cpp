/*
 * Turns queued device events into a state that stays fixed for a whole frame. The Queue functions
 * only append; BeginFrame clears what belonged to the last frame and then applies events in order
 * until one has to wait. The getters read the resulting state. Because a switch changes at most
 * once a frame, a press and a release that arrive together show up in two successive frames
 * instead of cancelling out.
 */
#include "platform/host/Input.h"

#include <deque>
#include <variant>

#include <array>
#include <optional>
#include "platform/base/Exception.h"
#include "platform/base/Scope.h"
#include "platform/base/StringMap.h"

namespace gannet {
namespace {

struct Switch {
  bool isDown = false;
  bool changed = false;  // in this frame

  // It refuses a second change within one frame.
  bool Set(bool down) {
    // Repeating the current state is accepted and leaves `changed` alone; only a real change uses
    // up the frame's one chance.
    if (down != isDown && std::exchange(changed, true)) {
      return false;
    }
    isDown = down;
    return true;
  }
};

struct MouseMove {
  Vector2 position;
};
struct MouseButton {
  int button;
  bool down;
};
struct Scroll {
  Vector2 delta;
};
struct KeyChange {
  std::string key;
  bool down;
};

bool HasLifted(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// Each `Apply` answers false for an event that has to wait for the next frame.
struct Devices {
  // In order of arrival. The front event blocks all those behind it, so a later event never
  // overtakes one that waits.
  std::deque<std::variant<MouseMove, MouseButton, Scroll, Touch, KeyChange, KeyEvent>> queue;
  Vector2 mouse;
  Vector2 scroll;
  std::array<Switch, Input::MOUSE_BUTTONS> buttons;
  std::vector<Touch> touches;
  // The finger that also acts as the mouse with button 0; empty when no touch does.
  std::optional<int> firstFinger;
  StringMap<Switch> keys;
  std::vector<KeyEvent> typing;

  bool Apply(const MouseMove& move) {
    // A press or release is seen where it happened.
    if (move.position != mouse && std::ranges::any_of(buttons, &Switch::changed)) {
      return false;
    }
    mouse = move.position;
    return true;
  }

  bool Apply(const MouseButton& event) { return At(buttons, event.button).Set(event.down); }

  bool Apply(const Scroll& event) {
    scroll += event.delta;
    return true;
  }

  // A touch shows one phase a frame, so an event waits if it would hide a Began, a lift or, when
  // it is itself a lift, a Moved. Events for a finger that is not tracked are dropped, unless they
  // begin a touch.
  bool Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
      return event.phase != TouchPhase::Began || Press(event);
    }
    if (touch->phase == TouchPhase::Began || HasLifted(*touch) ||
        (HasLifted(event) && touch->phase == TouchPhase::Moved)) {
      return false;
    }
    // Moves within one frame add up: from 10 to 13 and then to 18 gives a delta of 8.
    touch->deltaPosition += event.position - std::exchange(touch->position, event.position);
    touch->phase = HasLifted(event) ? event.phase : TouchPhase::Moved;
    if (firstFinger == event.fingerId) {
      mouse = event.position;
      if (HasLifted(event)) {
        buttons[0].Set(false);
        firstFinger.reset();
      }
    }
    return true;
  }

  // Nothing is recorded before button 0 accepts the press, so a refused event can be tried again
  // unchanged. That happens when one finger lifts and another lands in the same frame: the second
  // waits.
  bool Press(const Touch& event) {
    if (!firstFinger) {
      if (!buttons[0].Set(true)) {
        return false;
      }
      firstFinger = event.fingerId;
      mouse = event.position;
    } else if (!Input::multiTouchEnabled) {
      // Taken but not recorded, so this finger's later moves and its lift are dropped as well.
      return true;
    }
    touches.push_back(event);
    return true;
  }

  bool Apply(const KeyChange& event) {
    if (!keys[event.key].Set(event.down)) {
      return false;
    }
    // A repeated press while the key is held passes Set too, so it adds a typing event each time,
    // though GetKeyDown reports only the first.
    return !event.down || Apply(KeyEvent{event.key, {}});
  }

  bool Apply(const KeyEvent& event) {
    // The modifiers are read as they stand at this point of the queue, so a Shift pressed earlier
    // in the same frame counts.
    typing.push_back({event.key, event.text, keys["Shift"].isDown, keys["Control"].isDown});
    return true;
  }

  void ForgetLastFrame() {
    scroll = {};
    typing.clear();
    // Lifted touches go only now, so that their last phase was visible for one whole frame. The
    // rest become stationary until an event moves them.
    std::erase_if(touches, HasLifted);
    for (Touch& touch : touches) {
      touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};
    }
    for (Switch& button : buttons) {
      button.changed = false;
    }
    for (auto& [name, key] : keys) {
      key.changed = false;
    }
  }
};

Devices& State() {
  return Immortal<Devices>();
}

// Returns a copy; a button out of range reads as one that is up and unchanged.
Switch Button(int button) {
  return InRange(State().buttons, button) ? At(State().buttons, button) : Switch();
}

// Looks the key up without adding it, so asking for unknown names does not grow the map.
Switch Key(std::string_view key) {
  const Switch* found = Find(State().keys, key);
  return found != nullptr ? *found : Switch();
}

}  // namespace

bool Input::multiTouchEnabled = true;

Vector2 Input::MousePosition() {
  return State().mouse;
}

Vector2 Input::MouseScrollDelta() {
  return State().scroll;
}

bool Input::GetMouseButton(int button) {
  return Button(button).isDown;
}

bool Input::GetMouseButtonDown(int button) {
  return Button(button).isDown && Button(button).changed;
}

bool Input::GetMouseButtonUp(int button) {
  return !Button(button).isDown && Button(button).changed;
}

// The view is good only until the next BeginFrame, which changes the vector; the same holds for
// KeyEvents.
std::span<const Touch> Input::Touches() {
  return State().touches;
}

Touch Input::GetTouch(int index) {
  return At(State().touches, index);
}

bool Input::GetKey(std::string_view key) {
  return Key(key).isDown;
}

bool Input::GetKeyDown(std::string_view key) {
  return Key(key).isDown && Key(key).changed;
}

bool Input::GetKeyUp(std::string_view key) {
  return !Key(key).isDown && Key(key).changed;
}

std::span<const KeyEvent> Input::KeyEvents() {
  return State().typing;
}

void Input::QueueMouseMove(Vector2 position) {
  // Values that are not finite stop here, before they reach the stored positions and the summed
  // deltas.
  if (IsFinite(position)) {
    State().queue.emplace_back(MouseMove{position});
  }
}

void Input::QueueMouseButton(int button, bool down) {
  // Checked on entry, because applying the event later indexes the buttons directly.
  if (InRange(State().buttons, button)) {
    State().queue.emplace_back(MouseButton{button, down});
  }
}

void Input::QueueScroll(Vector2 delta) {
  if (IsFinite(delta)) {
    State().queue.emplace_back(Scroll{delta});
  }
}

void Input::QueueTouch(int fingerId, Vector2 position, TouchPhase phase) {
  if (IsFinite(position)) {
    State().queue.emplace_back(Touch{fingerId, position, {}, phase});
  }
}

void Input::QueueKey(std::string_view key, bool down) {
  State().queue.emplace_back(KeyChange{std::string(key), down});
}

void Input::QueueText(std::string_view text) {
  // Typed text has an empty key name, which sets it apart from the events that key presses add.
  State().queue.emplace_back(KeyEvent{{}, std::string(text)});
}

void Input::BeginFrame() {
  Devices& devices = State();
  // Must come before the events: with the old flags and phases still set, they would be refused
  // again. After it the first waiting event is always taken, so the queue moves on every frame.
  devices.ForgetLastFrame();
  const auto apply = [&](const auto& event) { return devices.Apply(event); };
  while (!devices.queue.empty() && std::visit(apply, devices.queue.front())) {
    devices.queue.pop_front();
  }
}

}  // namespace gannet
