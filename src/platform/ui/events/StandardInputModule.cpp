/*
 * Turns the frame's touches, mouse state and key events into UI events by way of the functions in
 * gestures. Process is the entry: it drops the records of lifted fingers, then serves either the
 * touches or the mouse, and last the keys. Pointer records live in mPointers, found by id, and are
 * held by shared pointers because a handler may cancel the pointers while one is in use.
 * mMousePosition and mMouseAwake decide whether the mouse takes part.
 */
#include "platform/ui/events/StandardInputModule.h"

#include "platform/host/Input.h"
#include "platform/ui/controls/Navigation.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/PointerGestures.h"

namespace gannet {
namespace {

constexpr int MOUSE_ID = PointerEventData::MOUSE_LEFT_ID;

bool IsFingerDown(int fingerId) {
  return std::ranges::count(Input::Touches(), fingerId, &Touch::fingerId) > 0;
}

void Drop(PointerEventData& pointer) {
  gestures::Cancel(pointer);
  gestures::Leave(pointer);
}

}  // namespace

void StandardInputModule::Process(EventSystem& system) {
  ForgetLiftedFingers();
  if (Input::TouchCount() > 0) {
    ProcessTouches(system);
  } else if (WakeMouse()) {
    ProcessMouse(system);
  } else if (const Pointer mouse = LastPointerEventData(MOUSE_ID)) {
    // A finger may have left its ray cast on the mouse's record in ProcessTouch. While the mouse
    // sleeps, the record must not go on naming that object.
    mouse->pointerCurrentRaycast = {};
  }
  ProcessKeys(system);
}

void StandardInputModule::CancelPointers() {
  // The list is emptied before the first event goes out, so a handler that gets back here finds
  // nothing to cancel twice.
  for (const Pointer& pointer : std::exchange(mPointers, {})) {
    Drop(*pointer);
  }
}

std::shared_ptr<PointerEventData> StandardInputModule::LastPointerEventData(int pointerId) const {
  const auto found = std::ranges::find(mPointers, pointerId, &PointerEventData::pointerId);
  return found != mPointers.end() ? *found : nullptr;
}

void StandardInputModule::OnApplicationPause(bool paused) {
  if (paused) {
    CancelPointers();
  }
}

StandardInputModule::Pointer StandardInputModule::Track(int pointerId, Vector2 position) {
  Pointer pointer = LastPointerEventData(pointerId);
  if (!pointer) {
    pointer = mPointers.emplace_back(std::make_shared<PointerEventData>());
    pointer->pointerId = pointerId;
    pointer->position = position;
  }
  // A new record was just given this position, so its first delta is zero. Later, a move from (10,
  // 10) to (13, 10) gives (3, 0).
  pointer->delta = position - pointer->position;
  pointer->position = position;
  return pointer;
}

void StandardInputModule::ForgetLiftedFingers() {
  for (size_t i = 0; i < mPointers.size();) {
    const Pointer pointer = mPointers[i];
    if (pointer->pointerId < 0 || IsFingerDown(pointer->pointerId)) {
      ++i;
    } else {
      // Erased before its events go out, with the local copy keeping it alive. The index stays
      // put, since the next record moves into this place.
      std::erase(mPointers, pointer);
      Drop(*pointer);
    }
  }
}

void StandardInputModule::ProcessTouches(EventSystem& system) {
  ParkMouse();
  // Handlers run inside ProcessTouch may disable the module, so that is asked again before each
  // finger.
  for (int i = 0; i < Input::TouchCount() && IsActiveAndEnabled(); ++i) {
    ProcessTouch(system, Input::GetTouch(i));
  }
}

void StandardInputModule::ProcessTouch(EventSystem& system, const Touch& touch) {
  const Pointer finger = Track(touch.fingerId, touch.position);
  finger->pointerCurrentRaycast = GraphicRaycaster::RaycastFirst(touch.position);
  if (touch.position == mMousePosition) {
    Track(MOUSE_ID, touch.position)->pointerCurrentRaycast = finger->pointerCurrentRaycast;
  }
  if (touch.phase == TouchPhase::Canceled) {
    Drop(*finger);
    return;
  }
  gestures::Hover(*finger);
  if (touch.phase == TouchPhase::Began) {
    gestures::Press(system, *finger);
  }
  gestures::Drag(system, *finger);
  if (touch.phase == TouchPhase::Ended) {
    gestures::Release(*finger);
    gestures::Leave(*finger);
  }
}

void StandardInputModule::ParkMouse() {
  // Taken on each frame with touches, so that WakeMouse does not later mistake the finger's travel
  // for a move of the mouse. ProcessTouch also compares against it.
  mMousePosition = Input::MousePosition();
  if (!std::exchange(mMouseAwake, false)) {
    return;
  }
  for (int button = 0; button < Input::MOUSE_BUTTONS; ++button) {
    if (const Pointer pointer = LastPointerEventData(MOUSE_ID - button)) {
      Drop(*pointer);
    }
  }
}

bool StandardInputModule::WakeMouse() {
  // Compared before the position is stored below. Once awake, the mouse stays so until ParkMouse.
  mMouseAwake |= Input::MousePosition() != mMousePosition;
  mMouseAwake |= Input::MouseScrollDelta() != Vector2(0);
  for (int button = 0; button < Input::MOUSE_BUTTONS; ++button) {
    mMouseAwake |= Input::GetMouseButtonDown(button);
  }
  mMousePosition = Input::MousePosition();
  return mMouseAwake;
}

void StandardInputModule::ProcessMouse(EventSystem& system) {
  const Pointer mouse = Track(MOUSE_ID, mMousePosition);
  mouse->pointerCurrentRaycast = GraphicRaycaster::RaycastFirst(mMousePosition);
  mouse->scrollDelta = Input::MouseScrollDelta();
  gestures::Hover(*mouse);
  for (int button = 0; button < Input::MOUSE_BUTTONS && IsActiveAndEnabled(); ++button) {
    ProcessMouseButton(system, button, *mouse);
  }
  gestures::Scroll(*mouse);
}

void StandardInputModule::ProcessMouseButton(EventSystem& system, int button,
                                             const PointerEventData& mouse) {
  // For the left button, mouse and pointer are the same record. Track then subtracts the position
  // from itself and sets delta to zero, so the value is saved first and put back.
  const Vector2 delta = mouse.delta;
  const Pointer pointer = Track(MOUSE_ID - button, mouse.position);
  pointer->delta = delta;
  pointer->button = static_cast<InputButton>(button);
  pointer->pointerCurrentRaycast = mouse.pointerCurrentRaycast;
  if (Input::GetMouseButtonDown(button)) {
    gestures::Press(system, *pointer);
  }
  gestures::Drag(system, *pointer);
  if (Input::GetMouseButtonUp(button)) {
    gestures::Release(*pointer);
  }
}

void StandardInputModule::ProcessKeys(EventSystem& system) {
  for (size_t i = 0; i < Input::KeyEvents().size(); ++i) {
    const auto event = std::make_shared<KeyEventData>();
    // The reference is used up before any event is sent. The selected object is asked for with
    // each key, so a selection changed by one key receives the next.
    const KeyEvent& typed = Input::KeyEvents()[i];
    event->key = typed.key;
    event->text = typed.text;
    event->shift = typed.shift;
    event->control = typed.control;
    if (event->key == "Tab") {
      Navigation::SelectNext(system, event->shift);
    } else {
      ExecuteEvents::Execute(system.GetSelectedGameObject(), EventTriggerType::Key, *event);
    }
  }
}

}  // namespace gannet
