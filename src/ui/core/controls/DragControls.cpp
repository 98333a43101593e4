/*
 * Adds drag events to a button and a scroll view. Both pass the pointer data and their own object
 * to the listeners through `Raise`, the button while `IsUsable` holds and the scroll view while
 * `CanScroll` does.
 */
#include "ui/core/controls/DragControls.h"

#include "platform/ui/events/UIProfiler.h"

namespace gannet {

namespace {

constexpr float CLICK_DISTANCE = 50;

void Raise(const DragEvent& listeners, std::string_view marker, Component& control,
           PointerEventData& event) {
  UIProfiler::onMarker(marker, control);
  listeners.Invoke(event, control.GetGameObject());
}

}  // namespace

void DragButton::OnBeginDrag(PointerEventData& event) {
  if (IsUsable()) {
    m_dragBegin = event.position;
    Raise(onBeginDrag, "Button.onBeginDrag", *this, event);
  }
}

void DragButton::OnDrag(PointerEventData& event) {
  if (IsUsable()) {
    Raise(onDrag, "Button.onDrag", *this, event);
  }
}

void DragButton::OnEndDrag(PointerEventData& event) {
  if (IsUsable()) {
    Raise(onEndDrag, "Button.onEndDrag", *this, event);
  }
}

void DragButton::OnPointerClick(PointerEventData& event) {
  // The distance is measured from where the drag began: a drag that ends 49 units away still
  // clicks, one of 50 does not.
  if (!event.dragging || Distance(event.position, m_dragBegin) < CLICK_DISTANCE) {
    Button::OnPointerClick(event);
  }
}

void ScrollRectEx::OnBeginDrag(PointerEventData& event) {
  // The base class goes first, so listeners run after the view has handled the event.
  ScrollRect::OnBeginDrag(event);
  if (CanScroll()) {
    Raise(onBeginDrag, "ScrollRectEx.onBeginDrag", *this, event);
  }
}

void ScrollRectEx::OnDrag(PointerEventData& event) {
  ScrollRect::OnDrag(event);
  if (CanScroll()) {
    Raise(onDrag, "ScrollRectEx.onDrag", *this, event);
  }
}

void ScrollRectEx::OnEndDrag(PointerEventData& event) {
  ScrollRect::OnEndDrag(event);
  if (CanScroll()) {
    Raise(onEndDrag, "ScrollRectEx.onEndDrag", *this, event);
  }
}

}  // namespace gannet
