/*
 * Turns the state of one pointer into calls on scene objects. The position, delta and current ray
 * cast must be up to date before these functions run. A press records who gets the release, the
 * click and the drag, the drag step may take the first two away, and the release empties the
 * record. Hover keeps its own list of objects, so entry and exit do not depend on a press.
 */
#include "platform/ui/events/PointerGestures.h"

#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"

namespace gannet::gestures {
namespace {

using Kind = EventTriggerType;
using Chain = std::vector<Ref<GameObject>>;

Ref<GameObject> HandlerUnder(const PointerEventData& pointer, Kind kind) {
  return ExecuteEvents::FindHandler(pointer.pointerCurrentRaycast.gameObject, kind);
}

GameObject* ParentOf(const GameObject& object) {
  const Ref<Transform> parent = object.GetTransform().GetParent();
  return parent ? &parent->GetGameObject() : nullptr;
}

// The chain must hold the object and all its ancestors, with nothing left over. For a label in a
// button in a panel, a chain of label and button fails, as the panel remains. An empty chain
// matches null.
bool IsChainOf(const Chain& chain, GameObject* object) {
  for (const Ref<GameObject>& link : chain) {
    if (object == nullptr || link != object) {
      return false;
    }
    object = ParentOf(*object);
  }
  return object == nullptr;
}

void SendToOthers(const Chain& chain, const Chain& spared, Kind kind, PointerEventData& pointer) {
  for (const Ref<GameObject>& object : chain) {
    if (std::ranges::find(spared, object.Get(), &Ref<GameObject>::Get) == spared.end()) {
      ExecuteEvents::Execute(object, kind, pointer);
    }
  }
}

void MoveHoverTo(PointerEventData& pointer, GameObject* target) {
  if (IsChainOf(pointer.hovered, target)) {
    return;
  }
  Chain entered;
  for (GameObject* object = target; object != nullptr; object = ParentOf(*object)) {
    entered.push_back(object);
  }
  // The record is changed before anyone is told, so a handler that leads back here compares with
  // the new chain. Moving from A to B inside the same panel gives the chains A, panel and B,
  // panel: A gets the exit, B the entry, and the panel nothing.
  const Chain left = std::exchange(pointer.hovered, entered);
  SendToOthers(left, entered, Kind::PointerExit, pointer);
  SendToOthers(entered, left, Kind::PointerEnter, pointer);
}

bool HasMoved(const PointerEventData& pointer) {
  return pointer.delta != Vector2(0);
}

// The distance is the straight line from the press, not the length of the path. With a threshold
// of 10, a pointer 10 pixels away drags and one 9 pixels away does not.
bool PassedThreshold(const EventSystem& system, const PointerEventData& pointer) {
  return !pointer.useDragThreshold || Distance(pointer.position, pointer.pressPosition) >=
                                          static_cast<float>(system.pixelDragThreshold);
}

void BeginDrag(PointerEventData& pointer) {
  pointer.dragging = true;
  ExecuteEvents::Execute(pointer.pointerDrag, Kind::BeginDrag, pointer);
  // When a list starts to drag under a pressed button, the button loses its click and gets its
  // release at once. Release later finds both fields null and does not tell it again. An object
  // that takes both the press and the drag keeps them.
  if (pointer.pointerClick != pointer.pointerDrag) {
    pointer.pointerClick = nullptr;
  }
  if (pointer.pointerPress != pointer.pointerDrag) {
    ExecuteEvents::Execute(std::exchange(pointer.pointerPress, nullptr), Kind::PointerUp, pointer);
  }
}

}  // namespace

void Hover(PointerEventData& pointer) {
  MoveHoverTo(pointer, pointer.pointerCurrentRaycast.gameObject);
  // A handler can change the hover list, so its size is read again at each step and no iterator is
  // held.
  for (size_t i = 0; HasMoved(pointer) && i < pointer.hovered.size(); ++i) {
    ExecuteEvents::Execute(pointer.hovered[i], Kind::PointerMove, pointer);
  }
}

void Leave(PointerEventData& pointer) {
  MoveHoverTo(pointer, nullptr);
}

void Press(EventSystem& system, PointerEventData& pointer) {
  // Ends whatever an earlier press left open, before its receivers are overwritten below.
  Cancel(pointer);
  pointer.delta = {0, 0};
  // A handler of the potential drag may have cleared this for the previous press, so each press
  // starts with the threshold on.
  pointer.useDragThreshold = true;
  pointer.pressPosition = pointer.position;
  pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
  // A press over nothing selectable yields null here and so clears the selection.
  system.SetSelectedGameObject(HandlerUnder(pointer, Kind::Select));

  const Ref<GameObject> pressed = HandlerUnder(pointer, Kind::PointerDown);
  pointer.pointerClick = HandlerUnder(pointer, Kind::PointerClick);
  pointer.pointerDrag = HandlerUnder(pointer, Kind::Drag);
  // Without a handler for the press, the click handler stands in, so it still gets the release. It
  // gets no PointerDown, which goes to `pressed` alone.
  pointer.pointerPress = pressed ? pressed : pointer.pointerClick;
  ExecuteEvents::Execute(pressed, Kind::PointerDown, pointer);
  ExecuteEvents::Execute(pointer.pointerDrag, Kind::InitializePotentialDrag, pointer);
}

void Drag(const EventSystem& system, PointerEventData& pointer) {
  if (!pointer.pointerDrag || !HasMoved(pointer)) {
    return;
  }
  if (!pointer.dragging && PassedThreshold(system, pointer)) {
    BeginDrag(pointer);
  }
  // The flag is read again because a handler of the begin may have ended the press. Otherwise the
  // first Drag follows the begin in the same call.
  if (pointer.dragging) {
    ExecuteEvents::Execute(pointer.pointerDrag, Kind::Drag, pointer);
  }
}

// Each receiver is taken out of the record before it is told, because a handler that switches the
// event system off brings the pointer here a second time.
void Release(PointerEventData& pointer) {
  // This is settled before the release is sent, since its handler may move or disable objects and
  // so change what the search finds. Two nulls also compare equal, but then the click goes to null
  // and does nothing.
  const bool onSameHandler = pointer.pointerClick == HandlerUnder(pointer, Kind::PointerClick);
  const Ref<GameObject> clicked = std::exchange(pointer.pointerClick, nullptr);
  ExecuteEvents::Execute(std::exchange(pointer.pointerPress, nullptr), Kind::PointerUp, pointer);
  if (onSameHandler) {
    ExecuteEvents::Execute(clicked, Kind::PointerClick, pointer);
  }
  const Ref<GameObject> dragged = std::exchange(pointer.pointerDrag, nullptr);
  if (pointer.dragging) {
    ExecuteEvents::Execute(dragged, Kind::EndDrag, pointer);
  }
  pointer.dragging = false;
}

void Cancel(PointerEventData& pointer) {
  // With no click receiver left, Release can send the release and the end of the drag but no
  // click.
  pointer.pointerClick = nullptr;
  Release(pointer);
}

void Scroll(PointerEventData& pointer) {
  if (pointer.scrollDelta != Vector2(0)) {
    ExecuteEvents::Execute(HandlerUnder(pointer, Kind::Scroll), Kind::Scroll, pointer);
  }
}

}  // namespace gannet::gestures
