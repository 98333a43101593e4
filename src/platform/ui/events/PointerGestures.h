#pragma once

#include "platform/ui/events/PointerEventData.h"

// The steps in the life of one pointer, for input modules. Each works from the record's position
// and current ray cast, sends the events that follow, and updates the record.
namespace gannet {

class EventSystem;

namespace gestures {

// Exits, entries and moves.
void Hover(PointerEventData& pointer);
void Leave(PointerEventData& pointer);

// The selection, the press and the potential drag.
void Press(EventSystem& system, PointerEventData& pointer);

// The begin and the steps of a drag.
void Drag(const EventSystem& system, PointerEventData& pointer);

// The release, the click and the end of a drag. `Cancel` leaves the click out.
void Release(PointerEventData& pointer);
void Cancel(PointerEventData& pointer);

void Scroll(PointerEventData& pointer);

}  // namespace gestures
}  // namespace gannet
