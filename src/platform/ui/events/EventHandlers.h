#pragma once

#include "platform/ui/events/PointerEventData.h"

// A behaviour receives an event by implementing its interface. Every enabled handler on an object
// gets the event, in component order.
namespace gannet {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerMove,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll,
  Select,
  Deselect,
  Key,
};

// Enter and exit go to the object under the pointer and to each of its ancestors.
class IPointerEnterHandler {
public:
  virtual void OnPointerEnter(PointerEventData& event) = 0;

protected:
  ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
  virtual void OnPointerExit(PointerEventData& event) = 0;

protected:
  ~IPointerExitHandler() = default;
};

// The pointer moved over the object or one of its descendants.
class IPointerMoveHandler {
public:
  virtual void OnPointerMove(PointerEventData& event) = 0;

protected:
  ~IPointerMoveHandler() = default;
};

// Goes to the nearest handler at or above the object under the pointer.
class IPointerDownHandler {
public:
  virtual void OnPointerDown(PointerEventData& event) = 0;

protected:
  ~IPointerDownHandler() = default;
};

// Goes to the object that took the press, wherever the pointer is by then.
class IPointerUpHandler {
public:
  virtual void OnPointerUp(PointerEventData& event) = 0;

protected:
  ~IPointerUpHandler() = default;
};

// Press and release both fell on this handler, and no other object took a drag between them.
class IPointerClickHandler {
public:
  virtual void OnPointerClick(PointerEventData& event) = 0;

protected:
  ~IPointerClickHandler() = default;
};

// A press fell on the object that would get its drag.
class IInitializePotentialDragHandler {
public:
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;

protected:
  ~IInitializePotentialDragHandler() = default;
};

// Begin and end reach only an object that also has an IDragHandler.
class IBeginDragHandler {
public:
  virtual void OnBeginDrag(PointerEventData& event) = 0;

protected:
  ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
  virtual void OnDrag(PointerEventData& event) = 0;

protected:
  ~IDragHandler() = default;
};

class IEndDragHandler {
public:
  virtual void OnEndDrag(PointerEventData& event) = 0;

protected:
  ~IEndDragHandler() = default;
};

class IScrollHandler {
public:
  virtual void OnScroll(PointerEventData& event) = 0;

protected:
  ~IScrollHandler() = default;
};

// A press selects the nearest object with this handler.
class ISelectHandler {
public:
  virtual void OnSelect(BaseEventData& event) = 0;

protected:
  ~ISelectHandler() = default;
};

class IDeselectHandler {
public:
  virtual void OnDeselect(BaseEventData& event) = 0;

protected:
  ~IDeselectHandler() = default;
};

// Goes to the selected object.
class IKeyHandler {
public:
  virtual void OnKey(KeyEventData& event) = 0;

protected:
  ~IKeyHandler() = default;
};

// For a behaviour that decides at run time which events it takes.
class IAnyEventHandler {
public:
  virtual bool Handles(EventTriggerType type) const = 0;
  virtual void OnEvent(EventTriggerType type, BaseEventData& event) = 0;

protected:
  ~IAnyEventHandler() = default;
};

}  // namespace gannet
